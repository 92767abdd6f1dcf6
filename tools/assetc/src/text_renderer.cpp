/*
 * Draws text by gathering glyph bitmaps into one coverage mask and painting that mask as shadow,
 * outline and text. FontLibrary keeps faces open and shares them, and a face remembers the last
 * size set, so each entry function sets the size before it measures or renders. layout both
 * measures and places, and draw_text runs it twice because alignment needs the width first.
 * draw_glyph_strip bypasses layout and masks each character on its own, clipped to its cell.
 */
#include "text_renderer.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <climits>
#include <cmath>

#include "source_error.h"

namespace assetc {

namespace {

// Coverage (0..1) of a piece of text in canvas coordinates.
struct Mask {
    // A width of 0 stands for a text without ink, and composite then paints nothing.
    int x0 = 0, y0 = 0, w = 0, h = 0;
    std::vector<float> cover;
    float at(int x, int y) const {
        x -= x0;
        y -= y0;
        // Reading outside the mask gives 0, which lets composite probe neighbours beyond the edge
        // while it grows the outline.
        if (x < 0 || y < 0 || x >= w || y >= h)
            return 0.0f;
        return cover[size_t(y) * w + x];
    }
};

struct PlacedGlyph {
    int left, top;  // canvas position of the bitmap's top left
    int w, h;
    std::vector<float> cover;
};

void set_size(FT_Face face, int size) {
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(size)) != 0) {
        throw ValueError("font cannot be set to size " + std::to_string(size));
    }
}

PlacedGlyph render_glyph(FT_Face face, uint32_t code, bool antialias, int pen_x, int baseline) {
    // The target flag selects hinting meant for black and white, and the monochrome flag makes the
    // renderer produce one bit per pixel.
    FT_Int32 flags = FT_LOAD_RENDER | (antialias ? FT_LOAD_TARGET_NORMAL
                                                 : (FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME));
    if (FT_Load_Char(face, code, flags) != 0)
        throw ValueError("font cannot render character " + std::to_string(code));
    // The slot belongs to the face and is overwritten by the next load, so the bitmap is copied
    // out here. layout likewise reads the advance from it before it loads another glyph.
    FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bm = slot->bitmap;
    PlacedGlyph g;
    g.left = pen_x + slot->bitmap_left;
    // bitmap_top counts upwards from the baseline while canvas rows count downwards: with a
    // baseline of 20 and a bitmap_top of 9, the first row is 11.
    g.top = baseline - slot->bitmap_top;
    g.w = static_cast<int>(bm.width);
    g.h = static_cast<int>(bm.rows);
    g.cover.assign(size_t(g.w) * g.h, 0.0f);
    for (int y = 0; y < g.h; ++y) {
        // The pitch is the distance between rows in bytes, which can differ from the width because
        // of padding or packed bits.
        const unsigned char* row = bm.buffer + static_cast<long>(y) * bm.pitch;
        for (int x = 0; x < g.w; ++x) {
            float c;
            if (bm.pixel_mode == FT_PIXEL_MODE_MONO) {
                // Eight pixels share a byte, the leftmost in the highest bit: x = 10 tests bit
                // 0x20 of row[1].
                c = (row[x >> 3] & (0x80 >> (x & 7))) ? 1.0f : 0.0f;
            } else {
                c = row[x] / 255.0f;
            }
            g.cover[size_t(y) * g.w + x] = c;
        }
    }
    return g;
}

Mask mask_from(const std::vector<PlacedGlyph>& glyphs) {
    Mask m;
    int x0 = INT_MAX, y0 = INT_MAX, x1 = INT_MIN, y1 = INT_MIN;
    for (const auto& g : glyphs) {
        // A blank glyph such as a space must not stretch the box. If no glyph has ink, the limits
        // stay inverted and the empty mask is returned below.
        if (g.w == 0 || g.h == 0)
            continue;
        x0 = std::min(x0, g.left);
        y0 = std::min(y0, g.top);
        x1 = std::max(x1, g.left + g.w);
        y1 = std::max(y1, g.top + g.h);
    }
    if (x0 >= x1 || y0 >= y1)
        return m;
    m.x0 = x0;
    m.y0 = y0;
    m.w = x1 - x0;
    m.h = y1 - y0;
    m.cover.assign(size_t(m.w) * m.h, 0.0f);
    for (const auto& g : glyphs) {
        for (int y = 0; y < g.h; ++y) {
            for (int x = 0; x < g.w; ++x) {
                float& dst = m.cover[size_t(g.top - y0 + y) * m.w + (g.left - x0 + x)];
                // Neighbouring glyphs may overlap. Merging their coverage, capped at 1, means that
                // a translucent colour is painted once per pixel and not once per glyph.
                dst = std::min(1.0f, dst + g.cover[size_t(y) * g.w + x]);
            }
        }
    }
    return m;
}

struct Clip {
    int x0, y0, x1, y1;  // exclusive right and bottom
    bool contains(int x, int y) const { return x >= x0 && y >= y0 && x < x1 && y < y1; }
};

// Shadow (one pixel down and right), then outline (coverage grown by one pixel), then the text.
void composite(Canvas& canvas, const Mask& m, const TextStyle& style, const Clip& clip) {
    if (m.w == 0)
        return;
    auto put = [&](int x, int y, Rgba c, float cover) {
        if (cover <= 0.0f || !clip.contains(x, y))
            return;
        // Without antialiasing a pixel is painted fully or not at all, with the border at half
        // coverage.
        canvas.paint(x, y, c, style.antialias ? cover : (cover >= 0.5f ? 1.0 : 0.0));
    };
    if (style.shadow) {
        for (int y = m.y0; y < m.y0 + m.h; ++y)
            for (int x = m.x0; x < m.x0 + m.w; ++x)
                put(x + 1, y + 1, *style.shadow, m.at(x, y));
    }
    if (style.outline) {
        // The loop reaches one pixel past the mask on each side, because that is how far the
        // outline grows. It fills the area under the text too, which is why the text has to be
        // painted last.
        for (int y = m.y0 - 1; y <= m.y0 + m.h; ++y) {
            for (int x = m.x0 - 1; x <= m.x0 + m.w; ++x) {
                float grown = 0.0f;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        grown = std::max(grown, m.at(x + dx, y + dy));
                put(x, y, *style.outline, grown);
            }
        }
    }
    for (int y = m.y0; y < m.y0 + m.h; ++y)
        for (int x = m.x0; x < m.x0 + m.w; ++x)
            put(x, y, style.colour, m.at(x, y));
}

int ascender(FT_Face face) {
    // Metrics are in 1/64 pixel, and adding 63 before the shift rounds up: 600 becomes 10.
    return static_cast<int>((face->size->metrics.ascender + 63) >> 6);
}
int descender(FT_Face face) {
    // The descender is negative below the baseline. Negating it around the same rounding moves it
    // away from 0, so -150 becomes -3 and the line box does not cut off the tails of letters.
    return static_cast<int>(-((-face->size->metrics.descender + 63) >> 6));
}

// Lays out a line with its pen starting at (pen_x, baseline); returns the advance width.
int layout(FT_Face face, const std::vector<uint32_t>& codes, bool antialias, int pen_x,
           int baseline, std::vector<PlacedGlyph>* glyphs) {
    // Advances are summed in 1/64 pixel and rounded only for placing, so rounding errors do not
    // build up along the line.
    int pen = 0;  // 26.6 fixed point
    FT_UInt previous = 0;
    for (uint32_t code : codes) {
        FT_UInt index = FT_Get_Char_Index(face, code);
        // Index 0 is the font's missing glyph, so no kerning is applied on either side of it.
        if (previous && index && FT_HAS_KERNING(face)) {
            FT_Vector kern;
            if (FT_Get_Kerning(face, previous, index, FT_KERNING_DEFAULT, &kern) == 0)
                pen += static_cast<int>(kern.x);
        }
        int x = pen_x + ((pen + 32) >> 6);
        PlacedGlyph g = render_glyph(face, code, antialias, x, baseline);
        pen += static_cast<int>(face->glyph->advance.x);
        // Without a list the call only measures, though each glyph is still rendered, so a
        // character that cannot be rendered throws while measuring too.
        if (glyphs)
            glyphs->push_back(std::move(g));
        previous = index;
    }
    return (pen + 32) >> 6;
}

}  // namespace

FontLibrary::FontLibrary() {
    if (FT_Init_FreeType(&library_) != 0)
        throw ValueError("FreeType cannot start");
}

FontLibrary::~FontLibrary() {
    // Faces depend on the library and must be released before it.
    for (auto& entry : faces_)
        FT_Done_Face(entry.second);
    FT_Done_FreeType(library_);
}

FT_Face FontLibrary::face(const std::string& path) {
    auto it = faces_.find(path);
    // The returned face stays owned by this object: callers must not release it or use it after
    // the FontLibrary is gone.
    if (it != faces_.end())
        return it->second;
    FT_Face face = nullptr;
    if (FT_New_Face(library_, path.c_str(), 0, &face) != 0)
        throw ValueError("cannot open font '" + path + "'");
    faces_[path] = face;
    return face;
}

std::vector<uint32_t> decode_utf8(const std::string& text) {
    std::vector<uint32_t> out;
    size_t i = 0;
    const size_t n = text.size();
    while (i < n) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        int extra;
        uint32_t code;
        // The high bits of the lead byte give the length, its low bits the start of the code, and
        // each further byte adds six bits. 0xC3 0xA9 gives 3, then 3 * 64 + 41 = 233.
        if (c < 0x80) {
            extra = 0;
            code = c;
        } else if ((c >> 5) == 6) {
            extra = 1;
            code = c & 0x1F;
        } else if ((c >> 4) == 14) {
            extra = 2;
            code = c & 0x0F;
        } else if ((c >> 3) == 30) {
            extra = 3;
            code = c & 0x07;
        } else {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        bool ok = i + extra < n;
        for (int k = 1; ok && k <= extra; ++k) {
            unsigned char d = static_cast<unsigned char>(text[i + k]);
            if ((d >> 6) != 2)
                ok = false;
            code = (code << 6) | (d & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            // Only the lead byte is skipped, so a valid character right after a broken sequence is
            // still decoded.
            ++i;
            continue;
        }
        out.push_back(code);
        i += size_t(extra) + 1;
    }
    return out;
}

void measure_text(FontLibrary& fonts, const std::string& utf8, const TextStyle& style, int* width,
                  int* height) {
    FT_Face face = fonts.face(style.font);
    set_size(face, style.size);
    *width = layout(face, decode_utf8(utf8), style.antialias, 0, 0, nullptr);
    *height = ascender(face) - descender(face);
}

void draw_text(Canvas& canvas, FontLibrary& fonts, int x, int y, TextAlign align,
               const std::string& utf8, const TextStyle& style) {
    FT_Face face = fonts.face(style.font);
    set_size(face, style.size);
    std::vector<uint32_t> codes = decode_utf8(utf8);
    int width = layout(face, codes, style.antialias, 0, 0, nullptr);
    int left = align == TextAlign::left     ? x
               : align == TextAlign::center ? x - width / 2
                                            : x - width;
    std::vector<PlacedGlyph> glyphs;
    // y is the top of the line box, so the ascender is added to reach the baseline.
    layout(face, codes, style.antialias, left, y + ascender(face), &glyphs);
    composite(canvas, mask_from(glyphs), style, Clip{0, 0, canvas.width(), canvas.height()});
}

void draw_glyph_strip(Canvas& canvas, FontLibrary& fonts, int x, int y, int cell_w, int cell_h,
                      uint32_t first, uint32_t last, int per_row, const TextStyle& style) {
    FT_Face face = fonts.face(style.font);
    set_size(face, style.size);
    int asc = ascender(face), desc = descender(face);
    // The descender is negative, so asc - desc is the line box height. With a cell of 20, asc 12
    // and desc -3, the baseline lies (20 - 15) / 2 + 12 = 14 below the cell's top.
    int baseline_offset = (cell_h - (asc - desc)) / 2 + asc;
    for (uint32_t code = first; code <= last; ++code) {
        uint32_t i = code - first;
        int col = per_row > 0 ? int(i % uint32_t(per_row)) : int(i);
        int row = per_row > 0 ? int(i / uint32_t(per_row)) : 0;
        int cx = x + col * cell_w, cy = y + row * cell_h;
        PlacedGlyph g = render_glyph(face, code, style.antialias, 0, cy + baseline_offset);
        // This replaces the position derived from the pen, so the glyph's side bearings play no
        // part.
        g.left = cx + (cell_w - g.w) / 2;
        std::vector<PlacedGlyph> one;
        one.push_back(std::move(g));
        // The cell is cut down to the canvas, and the clip holds back shadow and outline as well
        // as the glyph.
        Clip clip{std::max(cx, 0), std::max(cy, 0), std::min(cx + cell_w, canvas.width()),
                  std::min(cy + cell_h, canvas.height())};
        composite(canvas, mask_from(one), style, clip);
    }
}

}  // namespace assetc
