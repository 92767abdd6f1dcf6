/*
 * Draws shapes into a row-major pixel buffer, top row first. The shape methods work out which
 * pixels they cover and hand each one to paint(), which clips it to the canvas and then replaces,
 * blends or erases. Since a translucent colour blends again on every visit, the shapes are built
 * to visit a pixel once per call, by splitting edges, removing duplicates or collecting a mask
 * first. replace() is the exception: it recolours the stored pixels directly, without blending.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace assetc {

namespace {

// Bresenham: every pixel of the line once, so a translucent colour blends evenly.
template <typename Visit>
void for_each_line_pixel(int x0, int y0, int x1, int y1, Visit visit) {
    // dy is kept negative so one error term serves both axes and all eight directions. From (0,0)
    // to (3,1), dx is 3, dy is -1 and err starts at 2; the visits are (0,0), (1,0), (2,1), (3,1).
    int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        visit(x0, y0);
        // The end test follows the visit, so a line whose ends coincide still gives one pixel.
        if (x0 == x1 && y0 == y1)
            break;
        // e2 is taken once, before either step changes err. Both tests may pass in one round,
        // which makes a diagonal step.
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

}  // namespace

void Canvas::paint(int x, int y, Rgba c, double coverage) {
    // Callers rely on this test for clipping and may pass positions outside the canvas.
    if (!inside(x, y) || coverage <= 0)
        return;
    Rgba& dst = px_[size_t(y) * w_ + x];
    if (c.a == 0) {  // `none`: erase
        if (coverage >= 0.5)
            dst = kTransparent;
        return;
    }
    // Coverage scales the alpha: alpha 128 at coverage 0.5 gives about 0.25.
    double sa = c.a / 255.0 * std::min(coverage, 1.0);
    if (sa >= 1.0) {
        dst = c;
        return;
    }
    double da = dst.a / 255.0;
    // Source-over for straight alpha: each colour is weighted by its own share of alpha, then
    // divided by the resulting alpha, so a transparent destination adds no tint. A channel of 200
    // at alpha 128 over an opaque 100 gives 200 * 0.502 + 100 * 0.498, which rounds to 150.
    double oa = sa + da * (1 - sa);
    if (oa <= 0)
        return;
    auto channel = [&](uint8_t s, uint8_t d) {
        double v = (s * sa + d * da * (1 - sa)) / oa;
        return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0, 255.0)));
    };
    dst = Rgba{channel(c.r, dst.r), channel(c.g, dst.g), channel(c.b, dst.b),
               static_cast<uint8_t>(std::lround(oa * 255))};
}

void Canvas::fill(Rgba c) {
    // Goes through paint(), so a translucent colour tints what is there and `none` clears the
    // canvas.
    rect(0, 0, w_, h_, c);
}

void Canvas::rect(int x, int y, int w, int h, Rgba c) {
    int x0 = std::max(x, 0), y0 = std::max(y, 0);
    // The far edge is summed as long, which avoids int overflow where long is wider. A zero or
    // negative size leaves the loops empty.
    int x1 = std::min<long>(long(x) + w, w_), y1 = std::min<long>(long(y) + h, h_);
    for (int yy = y0; yy < y1; ++yy)
        for (int xx = x0; xx < x1; ++xx)
            paint(xx, yy, c);
}

void Canvas::frame(int x, int y, int w, int h, Rgba c) {
    if (w <= 0 || h <= 0)
        return;
    // The top and bottom rows own the corners and the sides take the h - 2 rows between them. A 4
    // x 3 frame paints 4 + 4 + 1 + 1 = 10 pixels, none of them twice; a height or width of one
    // drops the second edge.
    rect(x, y, w, 1, c);
    if (h > 1)
        rect(x, y + h - 1, w, 1, c);
    if (h > 2) {
        rect(x, y + 1, 1, h - 2, c);
        if (w > 1)
            rect(x + w - 1, y + 1, 1, h - 2, c);
    }
}

void Canvas::line(int x0, int y0, int x1, int y1, Rgba c) {
    for_each_line_pixel(x0, y0, x1, y1, [&](int x, int y) { paint(x, y, c); });
}

void Canvas::disc(int cx, int cy, int r, Rgba c) {
    ellipse(cx, cy, r, r, c);
}

void Canvas::ellipse(int cx, int cy, int rx, int ry, Rgba c) {
    if (rx < 0 || ry < 0)
        return;
    // A pixel belongs to the ellipse when its offset lies within radius + 1/2, which gives
    // round shapes at small sizes (radius 0 is a single pixel).
    double ax = rx + 0.5, ay = ry + 0.5;
    for (int dy = -ry; dy <= ry; ++dy) {
        for (int dx = -rx; dx <= rx; ++dx) {
            // With radius 1 the corner offset (1,1) gives 0.44 + 0.44 and is inside, so the shape
            // is a full 3 x 3 block. With radius 2 the corner (2,2) gives 1.28 and is left out.
            double u = dx / ax, v = dy / ay;
            if (u * u + v * v <= 1.0)
                paint(cx + dx, cy + dy, c);
        }
    }
}

void Canvas::ring(int cx, int cy, int r, Rgba c) {
    if (r < 0)
        return;
    if (r == 0) {
        paint(cx, cy, c);
        return;
    }
    // Midpoint circle; each pixel once (the octant seams are de-duplicated by a small mask).
    std::vector<std::pair<int, int>> points;
    int x = r, y = 0, err = 1 - r;
    // Walks one octant from (r, 0) to the diagonal and mirrors each point into the other seven. A
    // negative err keeps x for the next row; otherwise x moves in by one.
    while (x >= y) {
        int pts[8][2] = {{x, y}, {y, x}, {-y, x}, {-x, y}, {-x, -y}, {-y, -x}, {y, -x}, {x, -y}};
        for (auto& p : pts)
            points.emplace_back(p[0], p[1]);
        ++y;
        if (err < 0) {
            err += 2 * y + 1;
        } else {
            --x;
            err += 2 * (y - x) + 1;
        }
    }
    // std::unique removes neighbouring duplicates, so the points must be sorted first. Points on
    // the axes and the diagonal come out of the mirroring twice.
    std::sort(points.begin(), points.end());
    points.erase(std::unique(points.begin(), points.end()), points.end());
    for (auto& p : points)
        paint(cx + p.first, cy + p.second, c);
}

void Canvas::polygon(const std::vector<int>& xy, Rgba c) {
    // Two numbers make a vertex; an odd one left at the end is ignored.
    size_t n = xy.size() / 2;
    if (n < 3 || w_ == 0 || h_ == 0)
        return;
    // Vertices are pixel positions and the polygon includes its edges, as pixel art expects:
    // the interior is filled scanline by scanline (even-odd), the edges are drawn as lines, and
    // each covered pixel is painted once so translucent colours blend evenly.
    std::vector<bool> covered(size_t(w_) * h_, false);
    auto cover = [&](int x, int y) {
        if (inside(x, y))
            covered[size_t(y) * w_ + x] = true;
    };
    int ymin = xy[1], ymax = xy[1];
    for (size_t i = 0; i < n; ++i) {
        ymin = std::min(ymin, xy[2 * i + 1]);
        ymax = std::max(ymax, xy[2 * i + 1]);
    }
    std::vector<double> crossings;
    for (int y = std::max(ymin, 0); y <= std::min(ymax, h_ - 1); ++y) {
        crossings.clear();
        for (size_t i = 0; i < n; ++i) {
            double ax = xy[2 * i], ay = xy[2 * i + 1];
            double bx = xy[2 * ((i + 1) % n)], by = xy[2 * ((i + 1) % n) + 1];
            // The test is half-open in y: a vertex where the outline passes through the row counts
            // for one of its two edges, and a horizontal edge never counts. That keeps the
            // crossings in pairs and the divisor away from zero. The edge (0,0) to (4,8) crosses y
            // = 2 at x = 1.
            if ((ay <= y && by > y) || (by <= y && ay > y))
                crossings.push_back(ax + (y - ay) * (bx - ax) / (by - ay));
        }
        std::sort(crossings.begin(), crossings.end());
        // Sorted crossings pair up as entry and exit, and the space between pairs stays a hole.
        // Crossings at 1.5 and 4.2 cover pixels 2 to 4.
        for (size_t k = 0; k + 1 < crossings.size(); k += 2) {
            int x0 = static_cast<int>(std::ceil(crossings[k]));
            int x1 = static_cast<int>(std::floor(crossings[k + 1]));
            for (int x = std::max(x0, 0); x <= std::min(x1, w_ - 1); ++x)
                cover(x, y);
        }
    }
    // Adds what the scanlines miss, such as the lowest row and horizontal edges, which the
    // half-open test leaves out. The modulo closes the outline from the last vertex to the first.
    for (size_t i = 0; i < n; ++i) {
        int x0 = xy[2 * i], y0 = xy[2 * i + 1], x1 = xy[2 * ((i + 1) % n)],
            y1 = xy[2 * ((i + 1) % n) + 1];
        for_each_line_pixel(x0, y0, x1, y1, cover);
    }
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x)
            if (covered[size_t(y) * w_ + x])
                paint(x, y, c);
}

void Canvas::vgradient(int x, int y, int w, int h, Rgba top, Rgba bottom) {
    // Dividing by h - 1 makes the first row exactly `top` and the last exactly `bottom`; of five
    // rows, the middle one gets t = 0.5. A single row takes `top` and avoids dividing by zero.
    for (int i = 0; i < h; ++i)
        rect(x, y + i, w, 1, mix(top, bottom, h > 1 ? double(i) / (h - 1) : 0.0));
}

void Canvas::hgradient(int x, int y, int w, int h, Rgba left, Rgba right) {
    for (int i = 0; i < w; ++i)
        rect(x + i, y, 1, h, mix(left, right, w > 1 ? double(i) / (w - 1) : 0.0));
}

void Canvas::shade_disc(int cx, int cy, int r, Rgba light, Rgba dark) {
    if (r < 0)
        return;
    // Lambert shading of a sphere lit from the upper left and slightly in front, with a
    // small highlight; the brightest point sits up and left of the centre.
    const double lx = -0.5, ly = -0.6, lz = 0.62;
    // Dividing by the light vector's length keeps lambert at 1 or below.
    const double ln = std::sqrt(lx * lx + ly * ly + lz * lz);
    double radius = r + 0.5;
    for (int dy = -r; dy <= r; ++dy) {
        for (int dx = -r; dx <= r; ++dx) {
            double u = dx / radius, v = dy / radius;
            double d2 = u * u + v * v;
            if (d2 > 1.0)
                continue;
            // Height of the unit sphere above this pixel, used as the z part of its normal. The d2
            // test above keeps the root's argument from going negative.
            double nz = std::sqrt(1.0 - d2);
            double lambert = std::max(0.0, (u * lx + v * ly + nz * lz) / ln);
            // 0.15 is the light left on the dark side. The twelfth power matters just near the
            // brightest point: at lambert 0.5 the sum is about 0.575, while at 1 it reaches 1.25
            // and is clamped.
            double t = std::clamp(0.15 + 0.85 * lambert + 0.25 * std::pow(lambert, 12.0), 0.0, 1.0);
            paint(cx + dx, cy + dy, mix(dark, light, t));
        }
    }
}

void Canvas::draw(const Canvas& src, int x, int y) {
    for (int sy = 0; sy < src.height(); ++sy) {
        for (int sx = 0; sx < src.width(); ++sx) {
            Rgba c = src.get(sx, sy);
            if (c.a == 0)
                continue;  // transparent parts leave this canvas as it is
            paint(x + sx, y + sy, c);
        }
    }
}

void Canvas::replace(Rgba from, Rgba to) {
    for (Rgba& p : px_) {
        // A transparent `from` matches every pixel with alpha 0. Any other matches by RGB at
        // whatever alpha the pixel has, skipping invisible pixels, whose RGB has no meaning.
        bool match = from.a == 0 ? p.a == 0 : (p.a != 0 && p.same_rgb(from));
        if (!match)
            continue;
        if (to.a == 0) {
            p = kTransparent;
        } else {
            // Recoloured pixels keep their own alpha, so soft edges stay soft; filled-in
            // transparent pixels have none to keep and take that of `to`.
            uint8_t alpha = from.a == 0 ? to.a : p.a;
            p = Rgba{to.r, to.g, to.b, alpha};
        }
    }
}

}  // namespace assetc
