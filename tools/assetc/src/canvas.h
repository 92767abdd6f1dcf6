// The RGBA canvas scenes draw on, with the plain drawing primitives.
#pragma once

#include <vector>

#include "color.h"

namespace assetc {

class Canvas {
public:
    Canvas() = default;
    Canvas(int width, int height)
        : w_(width), h_(height), px_(size_t(width) * size_t(height), kTransparent) {}

    int width() const { return w_; }
    int height() const { return h_; }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_; }
    Rgba get(int x, int y) const { return px_[size_t(y) * w_ + x]; }
    void set(int x, int y, Rgba c) {
        if (inside(x, y))
            px_[size_t(y) * w_ + x] = c;
    }

    // Paints one pixel: an opaque colour replaces, a translucent one blends over what is there
    // (straight alpha), and `none` (alpha 0) erases. `coverage` scales the colour's alpha
    // (antialiased edges); an erase with coverage below one half leaves the pixel.
    void paint(int x, int y, Rgba c, double coverage = 1.0);

    void fill(Rgba c);
    void rect(int x, int y, int w, int h, Rgba c);
    void frame(int x, int y, int w, int h, Rgba c);
    void line(int x0, int y0, int x1, int y1, Rgba c);
    void disc(int cx, int cy, int r, Rgba c);
    void ellipse(int cx, int cy, int rx, int ry, Rgba c);
    void ring(int cx, int cy, int r, Rgba c);
    // Even-odd fill of the polygon, sampling pixel centres.
    void polygon(const std::vector<int>& xy, Rgba c);
    void vgradient(int x, int y, int w, int h, Rgba top, Rgba bottom);
    void hgradient(int x, int y, int w, int h, Rgba left, Rgba right);
    void shade_disc(int cx, int cy, int r, Rgba light, Rgba dark);
    // Draws `src` with its top left at (x, y), blending its pixels over this canvas.
    void draw(const Canvas& src, int x, int y);
    void replace(Rgba from, Rgba to);

private:
    int w_ = 0, h_ = 0;
    std::vector<Rgba> px_;
};

}  // namespace assetc
