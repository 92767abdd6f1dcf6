/*
 * Paints procedural textures by computing a brightness from 0 to 1 for each pixel and blending the
 * dark and light colours with it. Most kinds have a function that draw_texture calls pixel by
 * pixel; stars instead fills a whole buffer before painting. They share fbm, which sums octaves of
 * periodic_value_noise. Lattices wrap and bands come in whole numbers, so that opposite edges of
 * the rectangle meet when it is tiled. Offsets added to the seed give the layers of a texture
 * separate patterns.
 */
#include "textures.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "random.h"

namespace assetc {

namespace {

constexpr double kTau = 6.283185307179586;

int wrap_index(int a, int period) {
    // The remainder takes the sign of a, so -1 with a period of 8 gives -1 and is moved to 7, the
    // cell at the far side.
    int m = a % period;
    return m < 0 ? m + period : m;
}

double fade(double t) {
    // The slope is 0 at both ends, so neighbouring noise cells join without a crease.
    return t * t * t * (t * (t * 6 - 15) + 10);
}

double smoothstep(double a, double b, double x) {
    double t = std::clamp((x - a) / (b - a), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// Cells for features of about `feature` pixels over `size` pixels (at least one).
int cells_for(int size, double feature) {
    // Rounding to a whole number lets the pattern close at the edge: 256 pixels with a feature of
    // 26 give 10 cells of 25.6 pixels.
    return std::max(1, static_cast<int>(std::lround(size / feature)));
}

// Distances to the nearest and second nearest feature point of a wrapping cell grid, in pixels.
struct Cellular {
    double f1, f2;
    int cell_x, cell_y;  // the nearest point's cell
    double to_x, to_y;   // offset from the nearest point to the sample
};

Cellular cellular(uint32_t seed, double x, double y, int w, int h, int cx, int cy) {
    double cw = double(w) / cx, ch = double(h) / cy;
    int ix = static_cast<int>(std::floor(x / cw)), iy = static_cast<int>(std::floor(y / ch));
    Cellular best{1e9, 1e9, 0, 0, 0, 0};
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            int gx = ix + dx, gy = iy + dy;
            // The wrapped index chooses the hash and the unwrapped one the position. A cell beyond
            // the left edge thus repeats the point of the cell at the right edge, but at its true
            // distance, which makes the stones tile.
            int wx = wrap_index(gx, cx), wy = wrap_index(gy, cy);
            // The margin of 0.15 keeps points off the cell borders, so that two of them do not
            // nearly coincide.
            double px = (gx + 0.15 + 0.7 * hash_unit(seed, wx, wy)) * cw;
            double py = (gy + 0.15 + 0.7 * hash_unit(seed ^ 0x5bd1e995u, wx, wy)) * ch;
            double ox = x - px, oy = y - py;
            double d = std::sqrt(ox * ox + oy * oy);
            if (d < best.f1) {
                // The old nearest distance becomes the second nearest, so it must be saved before
                // it is overwritten.
                best.f2 = best.f1;
                best.f1 = d;
                best.cell_x = wx;
                best.cell_y = wy;
                best.to_x = ox;
                best.to_y = oy;
            } else if (d < best.f2) {
                best.f2 = d;
            }
        }
    }
    return best;
}

double water(uint32_t seed, int x, int y, int w, int h) {
    double base = fbm(seed, x, y, w, h, cells_for(w, 64), cells_for(h, 48), 4);
    double warp = fbm(seed + 1, x, y, w, h, cells_for(w, 40), cells_for(h, 30), 3);
    // Both bands and sway are whole numbers, so the phase closes at the edges. A height of 90
    // gives 10 bands and a sway of 1.
    int bands = cells_for(h, 9);
    int sway = std::max(1, bands / 6);
    double phase =
        kTau * (double(y) / h * bands + 2.2 * warp + 0.35 * std::sin(kTau * sway * double(x) / w));
    double s = std::sin(phase);
    // The high power narrows the crests to thin bright lines: a sine of 0.9 leaves only 0.35.
    // Sparkles are multiplied by crest below, so they show only there.
    double crest = std::pow(std::max(0.0, s), 10.0);
    double trough = std::pow(std::max(0.0, -s), 3.0);
    double sparkle = hash_unit(seed + 2, x, y) > 0.996 ? 0.35 : 0.0;
    return std::clamp(
        0.18 + 0.42 * base + 0.55 * crest * (0.4 + base) - 0.1 * trough + sparkle * crest, 0.0,
        1.0);
}

double stone(uint32_t seed, int x, int y, int w, int h) {
    int cx = cells_for(w, 26), cy = cells_for(h, 20);
    Cellular c = cellular(seed, x + 0.5, y + 0.5, w, h, cx, cy);
    // This difference is 0 midway between two points and grows towards the inside of a stone, so
    // small values mark the joints.
    double edge = c.f2 - c.f1;
    // Hashing the cell instead of the pixel gives the whole stone one tone.
    double tone = 0.42 + 0.32 * hash_unit(seed + 7, c.cell_x, c.cell_y);
    double grain = fbm(seed + 3, x, y, w, h, cells_for(w, 5), cells_for(h, 5), 3) - 0.5;
    double cloud = fbm(seed + 4, x, y, w, h, cells_for(w, 30), cells_for(h, 30), 3) - 0.5;
    double v = tone + 0.22 * grain + 0.18 * cloud;
    if (edge < 6.0) {
        // Bevel lit from the upper left: edges facing that way brighten, the others darken.
        double len = std::max(1e-6, std::sqrt(c.to_x * c.to_x + c.to_y * c.to_y));
        // The offset runs from the stone's point to the sample. Divided by its length and the
        // square root of 2, facing is about 1 at the upper left and -1 at the lower right.
        double facing = -(c.to_x + c.to_y) / (len * 1.4142);
        v += 0.16 * (1.0 - edge / 6.0) * facing;
    }
    // Up to an edge of 0.6 the value drops to 35 percent; from 2.2 on it is unchanged. Coming
    // after the bevel, this darkens the bevel in the joints too.
    v *= 0.35 + 0.65 * smoothstep(0.6, 2.2, edge);  // mortar joints
    if (hash_unit(seed + 5, x, y) > 0.985)
        v -= 0.12;  // pits
    return std::clamp(v, 0.0, 1.0);
}

double grass(uint32_t seed, int x, int y, int w, int h) {
    // Cells much narrower than they are high stretch the noise into upright strokes.
    double blades = fbm(seed, x, y, w, h, cells_for(w, 2.5), cells_for(h, 11), 3);
    double fine = fbm(seed + 1, x, y, w, h, cells_for(w, 1.5), cells_for(h, 5), 2);
    double patches = fbm(seed + 2, x, y, w, h, cells_for(w, 40), cells_for(h, 40), 3);
    double v = 0.08 + 0.55 * std::pow(blades, 1.6) + 0.15 * fine + 0.35 * (patches - 0.3);
    if (hash_unit(seed + 3, x, y) > 0.992)
        v += 0.3;  // glints on blade tips
    return std::clamp(v, 0.0, 1.0);
}

double wood(uint32_t seed, int x, int y, int w, int h) {
    int rings = cells_for(h, 7);
    double warp = fbm(seed, x, y, w, h, cells_for(w, 70), cells_for(h, 24), 3);
    double t = double(y) / h * rings + 2.0 * warp;
    // f runs from 0 to 1 across a ring. line is 1 at f = 0, 0 from 0.18 to 0.88, and climbs to 0.6
    // just before the next ring.
    double f = t - std::floor(t);
    // Late wood: a thin dark line at the end of each ring, fading into the early wood.
    double line = 1.0 - smoothstep(0.0, 0.18, f) + smoothstep(0.88, 1.0, f) * 0.6;
    double streak = fbm(seed + 1, x, y, w, h, cells_for(w, 24), cells_for(h, 1.5), 3);
    double v = 0.78 - 0.42 * line + 0.22 * (streak - 0.5) + 0.1 * (warp - 0.5);
    return std::clamp(v, 0.0, 1.0);
}

void stars(Canvas& canvas, uint32_t seed, int x0, int y0, int w, int h, Rgba dark, Rgba light) {
    // The values are gathered before painting because the glow of a later star can reach pixels
    // already set.
    std::vector<double> v(size_t(w) * h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            double neb = fbm(seed, x, y, w, h, cells_for(w, 90), cells_for(h, 90), 5);
            v[size_t(y) * w + x] = 0.12 * std::pow(smoothstep(0.45, 0.9, neb), 1.5);
        }
    }
    Rng rng(seed);
    auto put = [&](int x, int y, double b) {
        // Wrapping lets a star at one edge glow across the opposite one, and taking the maximum
        // keeps a faint glow from dimming a brighter star.
        double& p = v[size_t(wrap_index(y, h)) * w + wrap_index(x, w)];
        p = std::max(p, b);
    };
    // One star for each 140 pixels, but at least one: 256 x 256 gives 468.
    long count = std::max(1L, long(w) * h / 140);
    for (long i = 0; i < count; ++i) {
        int x = int(rng.below(uint32_t(w))), y = int(rng.below(uint32_t(h)));
        double r = rng.next_double();
        // The cube makes bright stars rare. Passing 0.8 takes an r above about 0.89, so roughly
        // one star in ten gets the glow.
        double b = 0.3 + 0.7 * r * r * r;
        put(x, y, b);
        if (b > 0.8) {  // bright stars get a small cross of glow
            put(x - 1, y, b * 0.45);
            put(x + 1, y, b * 0.45);
            put(x, y - 1, b * 0.45);
            put(x, y + 1, b * 0.45);
        }
    }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            canvas.paint(x0 + x, y0 + y, mix(dark, light, v[size_t(y) * w + x]));
}

double sand(uint32_t seed, int x, int y, int w, int h) {
    double base = fbm(seed, x, y, w, h, cells_for(w, 50), cells_for(h, 50), 4);
    double warp = fbm(seed + 1, x, y, w, h, cells_for(w, 60), cells_for(h, 40), 3);
    int bands = cells_for(h, 14);
    double phase = double(y) / h * bands + 1.4 * warp;
    // f is the position within a ripple. Both branches below give 1 at f = 0.75, and the ripple is
    // 0 at either end, so there is no step between bands.
    double f = phase - std::floor(phase);
    // Wind ripples: a gentle rise and a steep shaded fall.
    double ripple = f < 0.75 ? f / 0.75 : (1.0 - f) / 0.25;
    double grain = hash_unit(seed + 2, x, y);
    double v = 0.5 + 0.35 * (base - 0.5) * 2 * 0.5 + 0.16 * (ripple - 0.5) + 0.16 * (grain - 0.5);
    return std::clamp(v, 0.0, 1.0);
}

}  // namespace

bool parse_texture_kind(const std::string& name, TextureKind* kind) {
    static const struct {
        const char* name;
        TextureKind kind;
    } kTextureNames[] = {{"water", TextureKind::water}, {"stone", TextureKind::stone},
                         {"grass", TextureKind::grass}, {"wood", TextureKind::wood},
                         {"stars", TextureKind::stars}, {"sand", TextureKind::sand}};
    for (const auto& k : kTextureNames) {
        if (name == k.name) {
            *kind = k.kind;
            return true;
        }
    }
    return false;
}

double periodic_value_noise(uint32_t seed, double u, double v, int period_x, int period_y) {
    int x0 = static_cast<int>(std::floor(u)), y0 = static_cast<int>(std::floor(v));
    double sx = fade(u - x0), sy = fade(v - y0);
    // The right and lower neighbours wrap as well: with a period of 4, u = 3.5 blends columns 3
    // and 0.
    int xa = wrap_index(x0, period_x), xb = wrap_index(x0 + 1, period_x);
    int ya = wrap_index(y0, period_y), yb = wrap_index(y0 + 1, period_y);
    double n00 = hash_unit(seed, xa, ya), n10 = hash_unit(seed, xb, ya);
    double n01 = hash_unit(seed, xa, yb), n11 = hash_unit(seed, xb, yb);
    double top = n00 + (n10 - n00) * sx, bottom = n01 + (n11 - n01) * sx;
    return top + (bottom - top) * sy;
}

double fbm(uint32_t seed, double x, double y, int w, int h, int cells_x, int cells_y, int octaves,
           double gain) {
    double sum = 0, weight = 1, total = 0;
    int cx = cells_x, cy = cells_y;
    for (int o = 0; o < octaves; ++o) {
        // The cell count is also the wrap period, so each octave still fits the rectangle in whole
        // cells after doubling. The seed offset keeps octaves from repeating one lattice.
        sum += weight * periodic_value_noise(seed + 977u * o, x / w * cx, y / h * cy, cx, cy);
        total += weight;
        weight *= gain;
        cx *= 2;
        cy *= 2;
    }
    // Dividing by the summed weights keeps the range of a single octave: three octaves with a gain
    // of 0.5 add up to 1.75.
    return sum / total;
}

void draw_texture(Canvas& canvas, TextureKind kind, int x0, int y0, int w, int h, Rgba dark,
                  Rgba light, uint32_t seed) {
    // The kinds divide by the width and height, so an empty rectangle must stop here.
    if (w <= 0 || h <= 0)
        return;
    if (kind == TextureKind::stars) {
        stars(canvas, seed, x0, y0, w, h, dark, light);
        return;
    }
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            double v = 0;
            switch (kind) {
            case TextureKind::water: v = water(seed, x, y, w, h); break;
            case TextureKind::stone: v = stone(seed, x, y, w, h); break;
            case TextureKind::grass: v = grass(seed, x, y, w, h); break;
            case TextureKind::wood: v = wood(seed, x, y, w, h); break;
            case TextureKind::sand: v = sand(seed, x, y, w, h); break;
            // Stars have already returned above; the case only completes the switch.
            case TextureKind::stars: break;
            }
            canvas.paint(x0 + x, y0 + y, mix(dark, light, v));
        }
    }
}

}  // namespace assetc
