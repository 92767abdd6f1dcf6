// Picture scenes (.scene): a list of drawing commands rendered onto an RGBA canvas.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "canvas.h"
#include "pixel_art.h"
#include "text_renderer.h"

namespace assetc {

struct SceneImage {
    Canvas canvas;
    std::optional<Palette> palette;
    Rgba key_colour = opaque(0, 0, 0);  // what transparent pixels become in 24-bit outputs
    int key_index = -1;                 // what they become in 8-bit outputs (-1: none known)
    std::string key_problem;            // why there is no key index, for the error message
    // The line of the scene's own 'palette' when neither a 'key' line nor the palette's entry
    // named "key" gives the key (0 otherwise): such a scene cannot be an output.
    int keyless_palette_line = 0;
};

class SceneRenderer {
public:
    explicit SceneRenderer(FontLibrary& fonts) : fonts_(fonts) {}

    // Renders the scene at `path` as an output: throws SourceError naming file and line, also
    // when the scene has a palette and nothing gives its key.
    SceneImage render(const std::string& path);

private:
    class Drawing;  // one scene being drawn, with a handler for each command

    SceneImage render_nested(const std::string& path, const Palette* inherited,
                             std::vector<std::string>& stack);
    const PixelArt& pixel_art(const std::string& path);
    const Palette& palette_file(const std::string& path);

    FontLibrary& fonts_;
    std::map<std::string, PixelArt> pixel_art_;
    std::map<std::string, Palette> palettes_;
};

// The colour a canvas pixel has in a 24-bit output: alpha below one half is transparent (key).
Rgba flatten_pixel(Rgba pixel, Rgba key);

// Maps every pixel to a palette index: transparent ones to key_index, opaque ones to the
// nearest entry other than key_index.
std::vector<uint8_t> quantize(const Canvas& canvas, const Palette& palette, int key_index);

// Parses a glyph strip bound: one character ("A", "#") or a decimal code of two or more digits.
uint32_t parse_glyph_bound(const std::string& word);

}  // namespace assetc
