// Colours: RGBA values, the palette of 256 named entries, and nearest-colour matching.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>

namespace assetc {

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const Rgba& o) const { return !(*this == o); }
    bool same_rgb(const Rgba& o) const { return r == o.r && g == o.g && b == o.b; }
};

constexpr Rgba kTransparent{0, 0, 0, 0};

inline Rgba opaque(uint8_t r, uint8_t g, uint8_t b) {
    return Rgba{r, g, b, 255};
}

// Linear mix of two colours (t 0 -> a, 1 -> b), alpha included, rounded.
Rgba mix(const Rgba& a, const Rgba& b, double t);

struct Palette {
    std::array<Rgba, 256> entries;  // all opaque black at first
    std::map<std::string, int> names;

    Palette();
    // The index of the opaque entry nearest to c by squared RGB distance; ties go to the
    // lowest index; `excluded` (the key index, or -1) is never returned.
    int nearest(const Rgba& c, int excluded) const;
};

// Reads a .pal file. Throws SourceError naming file and line.
Palette load_palette(const std::string& path);

// Parses a colour word: #rrggbb, #rrggbbaa, @N, a palette name, or `none`.
// `palette` may be null (then @N and names are errors). Throws ValueError.
Rgba parse_colour(const std::string& word, const Palette* palette);

// The palette index a colour word names directly (@N or a palette name), or -1.
int palette_index_of(const std::string& word, const Palette* palette);

}  // namespace assetc
