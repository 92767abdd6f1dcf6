// TrueType text through FreeType: strings and glyph strips blended onto a canvas, with
// optional outline and drop shadow, antialiased or hard-edged.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "canvas.h"

typedef struct FT_LibraryRec_* FT_Library;
typedef struct FT_FaceRec_* FT_Face;

namespace assetc {

constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// Owns the FreeType library and the faces opened so far.
class FontLibrary {
public:
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Opens (once) the face at `path`; throws ValueError when it cannot.
    FT_Face face(const std::string& path);

private:
    FT_Library library_ = nullptr;
    std::map<std::string, FT_Face> faces_;
};

enum class TextAlign { left, center, right };

struct TextStyle {
    std::string font = kDefaultFont;
    int size = 12;  // pixel height of the em square
    Rgba colour = opaque(255, 255, 255);
    std::optional<Rgba> outline;
    std::optional<Rgba> shadow;
    bool antialias = true;
};

// Draws `utf8` with the top of its line box at y; x is its left edge, centre or right edge.
void draw_text(Canvas& canvas, FontLibrary& fonts, int x, int y, TextAlign align,
               const std::string& utf8, const TextStyle& style);

// The width of the text's advance box and the height of its line box, in pixels.
void measure_text(FontLibrary& fonts, const std::string& utf8, const TextStyle& style, int* width,
                  int* height);

// Draws characters first..last one per cell of cell_w x cell_h, left to right and then
// row by row (per_row cells a row; 0 = all in one row). Each glyph's ink is centred
// horizontally in its cell, and all glyphs share one baseline that centres the font's line box
// vertically. Nothing of a glyph leaves its cell.
void draw_glyph_strip(Canvas& canvas, FontLibrary& fonts, int x, int y, int cell_w, int cell_h,
                      uint32_t first, uint32_t last, int per_row, const TextStyle& style);

// Decodes UTF-8 (invalid bytes become U+FFFD).
std::vector<uint32_t> decode_utf8(const std::string& text);

}  // namespace assetc
