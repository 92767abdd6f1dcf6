#include "bitmap_font.h"

#include <cstdio>
#include <cstring>

#include "picture.h"
#include "system.h"

namespace {
constexpr int kFirstGlyph = 33;  // '!'

int glyph_left(int x, int align, int index, int count, int h) {
    switch (align) {
    case kAlignCenter: return x - (h / 2) * count + index * h;
    case kAlignRight: return x - (count - index) * h;
    default: return x + index * h;
    }
}
}  // namespace

void draw_text(BitmapFont* font, int x, int y, int align, const char* text) {
    if (font == nullptr || text == nullptr)
        return;
    const int h = font->h;
    const int count = static_cast<int>(std::strlen(text));
    const int top = y - h / 2;
    for (int i = 0; i < count; ++i) {
        const int left = glyph_left(x, align, i, count, h);
        if (!(-h < left && left < kScreenWidth && -h < top && top < kScreenHeight))
            continue;
        // A character before '!' (a space, say) or past the strip's end has no cell: it draws
        // nothing but keeps its place.
        // FIX(pondtrail-glyph-without-cell): guards against blitting from outside the font strip.
        const int source_left = (static_cast<unsigned char>(text[i]) - kFirstGlyph) * h;
        if (source_left < 0 || source_left >= font->w)
            continue;
        blit_part(font, source_left, 0, screen, left, top, h, h);
    }
}

void draw_number(BitmapFont* font, int x, int y, int align, int32_t n) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", static_cast<int>(n));
    draw_text(font, x, y, align, text);
}
