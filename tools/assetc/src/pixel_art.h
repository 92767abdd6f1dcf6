// Pixel art grids (.pix): a legend of characters and one or more frames of character rows.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "canvas.h"

namespace assetc {

struct PixelArt {
    std::string path;
    struct LegendEntry {
        std::string colour;  // resolved when drawn, with the including scene's palette
        int line = 0;
    };
    std::map<char, LegendEntry> legend;
    int width = 0, height = 0;
    std::vector<std::vector<std::string>>
        frames;  // each frame: `height` rows of `width` characters
};

// Reads a .pix file; throws SourceError naming file and line.
PixelArt load_pixel_art(const std::string& path);

// Turns one frame into a canvas, resolving legend colours with `palette` (may be null).
// Throws SourceError (at the legend line) when a colour does not resolve.
Canvas pixel_art_frame(const PixelArt& art, int frame, const Palette* palette);

}  // namespace assetc
