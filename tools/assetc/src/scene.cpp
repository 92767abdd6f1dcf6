#include "scene.h"

#include <algorithm>
#include <unordered_map>

#include "file_util.h"
#include "random.h"
#include "source_error.h"
#include "textures.h"
#include "tokenizer.h"

namespace assetc {

namespace {

constexpr size_t kMaxSceneDepth = 16;
constexpr int kMaxCanvasSide = 4096;

struct ColourReader {
    Args& args;
    const Palette* palette;
    Rgba operator()(const char* what) {
        const Token& t = args.next(what);
        return parse(t.text);
    }
    Rgba parse(const std::string& word) {
        try {
            return parse_colour(word, palette);
        } catch (const ValueError& e) {
            args.fail(e.what());
        }
    }
};

TextAlign parse_align(Args& args, const std::string& value) {
    if (value == "left")
        return TextAlign::Left;
    if (value == "center" || value == "centre")
        return TextAlign::Center;
    if (value == "right")
        return TextAlign::Right;
    args.fail("align must be left, center or right");
}

bool parse_on_off(Args& args, const std::string& key, const std::string& value) {
    if (value == "on")
        return true;
    if (value == "off")
        return false;
    args.fail(key + " must be on or off");
}

void read_text_options(Args& args, const Args::Options& opts, ColourReader& colour,
                       TextStyle& style) {
    auto it = opts.values.find("font");
    if (it != opts.values.end())
        style.font = resolve_relative(args.file(), it->second);
    if ((it = opts.values.find("outline")) != opts.values.end())
        style.outline = colour.parse(it->second);
    if ((it = opts.values.find("shadow")) != opts.values.end())
        style.shadow = colour.parse(it->second);
    if ((it = opts.values.find("aa")) != opts.values.end())
        style.antialias = parse_on_off(args, "aa", it->second);
}

}  // namespace

uint32_t parse_glyph_bound(const std::string& word) {
    std::vector<uint32_t> codes = decode_utf8(word);
    if (codes.size() == 1)
        return codes[0];
    if (word.size() >= 2 &&
        std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        int v = parse_int(word, "character code");
        if (v < 1 || v > 0x10FFFF)
            throw ValueError("character code " + word + " is out of range");
        return static_cast<uint32_t>(v);
    }
    throw ValueError("'" + word + "' is not one character or a character code");
}

Rgba flatten_pixel(Rgba pixel, Rgba key) {
    if (pixel.a < 128)
        return Rgba{key.r, key.g, key.b, 255};
    return Rgba{pixel.r, pixel.g, pixel.b, 255};
}

std::vector<uint8_t> quantize(const Canvas& canvas, const Palette& palette, int key_index) {
    std::vector<uint8_t> out(size_t(canvas.width()) * canvas.height());
    std::unordered_map<uint32_t, uint8_t> cache;
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            Rgba p = canvas.get(x, y);
            uint8_t index;
            if (p.a < 128) {
                index = static_cast<uint8_t>(key_index);
            } else {
                uint32_t packed = (uint32_t(p.r) << 16) | (uint32_t(p.g) << 8) | p.b;
                auto it = cache.find(packed);
                if (it == cache.end()) {
                    it = cache.emplace(packed, static_cast<uint8_t>(palette.nearest(p, key_index)))
                             .first;
                }
                index = it->second;
            }
            out[size_t(y) * canvas.width() + x] = index;
        }
    }
    return out;
}

const PixelArt& SceneRenderer::pixel_art(const std::string& path) {
    auto it = pixel_art_.find(path);
    if (it == pixel_art_.end())
        it = pixel_art_.emplace(path, load_pixel_art(path)).first;
    return it->second;
}

const Palette& SceneRenderer::palette_file(const std::string& path) {
    auto it = palettes_.find(path);
    if (it == palettes_.end())
        it = palettes_.emplace(path, load_palette(path)).first;
    return it->second;
}

SceneImage SceneRenderer::render(const std::string& path) {
    std::vector<std::string> stack;
    return render_nested(path, nullptr, stack);
}

SceneImage SceneRenderer::render_nested(const std::string& path, const Palette* inherited,
                                        std::vector<std::string>& stack) {
    if (std::find(stack.begin(), stack.end(), path) != stack.end()) {
        throw ValueError("scene '" + path + "' includes itself");
    }
    if (stack.size() >= kMaxSceneDepth)
        throw ValueError("scenes nested too deeply at '" + path + "'");
    stack.push_back(path);

    SceneImage image;
    std::optional<Palette> own_palette;
    bool sized = false;
    Rng rng(1);
    std::string key_word;
    int key_line = 0;

    for (const SourceLine& line : read_source_lines(path)) {
        Args args(path, line, 1);
        const std::string cmd = line.words[0].text;
        const Palette* palette = own_palette ? &*own_palette : inherited;
        ColourReader colour{args, palette};
        Canvas& canvas = image.canvas;
        auto need_size = [&]() {
            if (!sized)
                args.fail("'" + cmd + "' before 'size'");
        };
        // Drawing commands run inside a try block so that value faults get this line's position.
        try {
            if (cmd == "size") {
                if (sized)
                    args.fail("second 'size'");
                int w = args.integer_in("width", 1, kMaxCanvasSide);
                int h = args.integer_in("height", 1, kMaxCanvasSide);
                canvas = Canvas(w, h);
                sized = true;
            } else if (cmd == "palette") {
                if (own_palette)
                    args.fail("second 'palette'");
                std::string file = resolve_relative(path, args.word("palette file"));
                own_palette = palette_file(file);
            } else if (cmd == "key") {
                key_word = args.word("key colour");
                key_line = line.number;
            } else if (cmd == "seed") {
                rng.reseed(static_cast<uint64_t>(static_cast<int64_t>(args.integer("seed"))));
            } else if (cmd == "fill") {
                need_size();
                canvas.fill(colour("colour"));
            } else if (cmd == "rect" || cmd == "frame") {
                need_size();
                int x = args.integer("x"), y = args.integer("y"), w = args.integer("width"),
                    h = args.integer("height");
                Rgba c = colour("colour");
                if (cmd == "rect") {
                    canvas.rect(x, y, w, h, c);
                } else {
                    canvas.frame(x, y, w, h, c);
                }
            } else if (cmd == "line") {
                need_size();
                int x0 = args.integer("x0"), y0 = args.integer("y0"), x1 = args.integer("x1"),
                    y1 = args.integer("y1");
                canvas.line(x0, y0, x1, y1, colour("colour"));
            } else if (cmd == "disc" || cmd == "ring") {
                need_size();
                int cx = args.integer("centre x"), cy = args.integer("centre y");
                int r = args.integer_in("radius", 0, kMaxCanvasSide);
                Rgba c = colour("colour");
                if (cmd == "disc") {
                    canvas.disc(cx, cy, r, c);
                } else {
                    canvas.ring(cx, cy, r, c);
                }
            } else if (cmd == "ellipse") {
                need_size();
                int cx = args.integer("centre x"), cy = args.integer("centre y");
                int rx = args.integer_in("x radius", 0, kMaxCanvasSide),
                    ry = args.integer_in("y radius", 0, kMaxCanvasSide);
                canvas.ellipse(cx, cy, rx, ry, colour("colour"));
            } else if (cmd == "poly") {
                need_size();
                Rgba c = colour("colour");
                std::vector<int> xy;
                while (!args.done())
                    xy.push_back(args.integer("coordinate"));
                if (xy.size() < 6 || xy.size() % 2 != 0)
                    args.fail("'poly' needs at least three x y points");
                canvas.polygon(xy, c);
            } else if (cmd == "vgradient" || cmd == "hgradient") {
                need_size();
                int x = args.integer("x"), y = args.integer("y"), w = args.integer("width"),
                    h = args.integer("height");
                Rgba a = colour("first colour"), b = colour("second colour");
                if (cmd == "vgradient") {
                    canvas.vgradient(x, y, w, h, a, b);
                } else {
                    canvas.hgradient(x, y, w, h, a, b);
                }
            } else if (cmd == "shade-disc") {
                need_size();
                int cx = args.integer("centre x"), cy = args.integer("centre y");
                int r = args.integer_in("radius", 0, kMaxCanvasSide);
                Rgba light = colour("light colour"), dark = colour("dark colour");
                canvas.shade_disc(cx, cy, r, light, dark);
            } else if (cmd == "noise") {
                need_size();
                int x = args.integer("x"), y = args.integer("y"), w = args.integer("width"),
                    h = args.integer("height");
                double density = args.number_in("density", 0.0, 1.0);
                std::vector<Rgba> colours;
                while (!args.done())
                    colours.push_back(colour("colour"));
                if (colours.empty())
                    args.fail("'noise' needs at least one colour");
                for (int yy = y; yy < y + h; ++yy) {
                    for (int xx = x; xx < x + w; ++xx) {
                        // Both draws happen for every pixel so the pattern does not depend on
                        // clipping.
                        bool hit = rng.next_double() < density;
                        uint32_t pick = rng.below(static_cast<uint32_t>(colours.size()));
                        if (hit)
                            canvas.paint(xx, yy, colours[pick]);
                    }
                }
            } else if (cmd == "speckle") {
                need_size();
                int x = args.integer("x"), y = args.integer("y"), w = args.integer("width"),
                    h = args.integer("height");
                int count = args.integer_in("count", 0, 10000000);
                int size = args.integer_in("size", 1, kMaxCanvasSide);
                std::vector<Rgba> colours;
                while (!args.done())
                    colours.push_back(colour("colour"));
                if (colours.empty())
                    args.fail("'speckle' needs at least one colour");
                int span_x = std::max(1, w - size + 1), span_y = std::max(1, h - size + 1);
                for (int i = 0; i < count; ++i) {
                    int dx = static_cast<int>(rng.below(static_cast<uint32_t>(span_x)));
                    int dy = static_cast<int>(rng.below(static_cast<uint32_t>(span_y)));
                    Rgba c = colours[rng.below(static_cast<uint32_t>(colours.size()))];
                    canvas.rect(x + dx, y + dy, size, size, c);
                }
            } else if (cmd == "texture") {
                need_size();
                std::string kind_name = args.word("texture kind");
                TextureKind kind;
                if (!parse_texture_kind(kind_name, &kind)) {
                    args.fail("unknown texture '" + kind_name +
                              "' (water, stone, grass, wood, stars, sand)");
                }
                int x = args.integer("x"), y = args.integer("y");
                int w = args.integer_in("width", 0, kMaxCanvasSide),
                    h = args.integer_in("height", 0, kMaxCanvasSide);
                Rgba dark = colour("dark colour"), light = colour("light colour");
                draw_texture(canvas, kind, x, y, w, h, dark, light,
                             static_cast<uint32_t>(rng.next_u64() >> 32));
            } else if (cmd == "text") {
                need_size();
                int x = args.integer("x"), y = args.integer("y");
                TextStyle style;
                style.size = args.integer_in("size", 1, 1000);
                style.colour = colour("colour");
                std::string text = args.word("text");
                Args::Options opts = args.options({"font", "align", "outline", "shadow", "aa"});
                read_text_options(args, opts, colour, style);
                TextAlign align = opts.has("align") ? parse_align(args, opts.values.at("align"))
                                                    : TextAlign::Left;
                draw_text(canvas, fonts_, x, y, align, text, style);
            } else if (cmd == "glyphs") {
                need_size();
                int x = args.integer("x"), y = args.integer("y");
                int cell_w = args.integer_in("cell width", 1, kMaxCanvasSide);
                int cell_h = args.integer_in("cell height", 1, kMaxCanvasSide);
                uint32_t first = parse_glyph_bound(args.word("first character"));
                uint32_t last = parse_glyph_bound(args.word("last character"));
                if (last < first)
                    args.fail("last character comes before the first");
                if (last - first > 4096)
                    args.fail("too many characters");
                TextStyle style;
                style.size = args.integer_in("size", 1, 1000);
                style.colour = colour("colour");
                Args::Options opts = args.options({"font", "outline", "shadow", "aa", "per_row"});
                read_text_options(args, opts, colour, style);
                int per_row = args.option_int(opts, "per_row", 0, 0, 100000);
                draw_glyph_strip(canvas, fonts_, x, y, cell_w, cell_h, first, last, per_row, style);
            } else if (cmd == "sprite" || cmd == "tile") {
                need_size();
                int x = args.integer("x"), y = args.integer("y");
                int w = 0, h = 0;
                if (cmd == "tile") {
                    w = args.integer("width");
                    h = args.integer("height");
                }
                std::string file = resolve_relative(path, args.word("pixel art file"));
                Args::Options opts = cmd == "sprite"
                                         ? args.options({"scale", "frame"}, {"flipx", "flipy"})
                                         : args.options({"frame"}, {});
                const PixelArt& art = pixel_art(file);
                int frame =
                    args.option_int(opts, "frame", 0, 0, static_cast<int>(art.frames.size()) - 1);
                Canvas cells = pixel_art_frame(art, frame, palette);
                if (cmd == "sprite") {
                    int scale = args.option_int(opts, "scale", 1, 1, 64);
                    bool fx = opts.flags.count("flipx") != 0, fy = opts.flags.count("flipy") != 0;
                    Canvas scaled(cells.width() * scale, cells.height() * scale);
                    for (int sy = 0; sy < scaled.height(); ++sy) {
                        for (int sx = 0; sx < scaled.width(); ++sx) {
                            int cx = sx / scale, cy = sy / scale;
                            if (fx)
                                cx = cells.width() - 1 - cx;
                            if (fy)
                                cy = cells.height() - 1 - cy;
                            scaled.set(sx, sy, cells.get(cx, cy));
                        }
                    }
                    canvas.draw(scaled, x, y);
                } else {
                    for (int ty = 0; ty < h; ++ty) {
                        for (int tx = 0; tx < w; ++tx) {
                            Rgba c = cells.get(tx % cells.width(), ty % cells.height());
                            if (c.a != 0)
                                canvas.paint(x + tx, y + ty, c);
                        }
                    }
                }
            } else if (cmd == "scene") {
                need_size();
                int x = args.integer("x"), y = args.integer("y");
                std::string file = resolve_relative(path, args.word("scene file"));
                args.expect_done();
                SceneImage inner = render_nested(file, palette, stack);
                canvas.draw(inner.canvas, x, y);
            } else if (cmd == "replace") {
                need_size();
                Rgba from = colour("colour to replace"), to = colour("new colour");
                canvas.replace(from, to);
            } else {
                args.fail("unknown command '" + cmd + "'");
            }
            args.expect_done();
        } catch (const ValueError& e) {
            args.fail(e.what());
        }
    }
    if (!sized)
        throw SourceError(path, 1, "no 'size' line");

    if (own_palette)
        image.palette = own_palette;
    else if (inherited)
        image.palette = *inherited;
    const Palette* palette = image.palette ? &*image.palette : nullptr;
    if (!key_word.empty()) {
        try {
            int index = palette_index_of(key_word, palette);
            if (index >= 0) {
                image.key_index = index;
                image.key_colour = palette->entries[index];
            } else {
                image.key_colour = parse_colour(key_word, palette);
                if (image.key_colour.a != 255)
                    throw ValueError("the key must be an opaque colour");
                if (palette) {
                    for (int i = 0; i < 256 && image.key_index < 0; ++i)
                        if (palette->entries[i].same_rgb(image.key_colour))
                            image.key_index = i;
                    if (image.key_index < 0)
                        image.key_problem = "key colour " + key_word + " is not in the palette";
                }
            }
        } catch (const ValueError& e) {
            throw SourceError(path, key_line, e.what());
        }
    } else if (palette) {
        image.key_index = 185;
        image.key_colour = palette->entries[185];
    }
    if (!palette && image.key_problem.empty())
        image.key_problem = "the scene has no 'palette'";
    stack.pop_back();
    return image;
}

}  // namespace assetc
