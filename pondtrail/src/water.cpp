#include "water.h"

#include <cstring>

#include "picture.h"
#include "platform/surface_copy.h"
#include "system.h"

namespace {

constexpr int kWholeTileSide = 5;  // the cell size the whole-tile copy is written for
constexpr int kBytesPerPixel = 2;  // of the 16-bit background and screen

// Draws the refracted tiles onto the screen. Where the background allows it (a 16-bit picture in
// the screen's format) the tiles are copied straight into the locked screen, which costs a fraction
// of SDL's blit for a 5 x 5 tile: a tile wholly inside an unkeyed background, on a screen whose
// clip rectangle holds the whole grid, is five rows of five pixels; any other goes through
// copy_part, which clips it and skips the key as SDL's blit would. Other pictures are blitted.
class TilePainter {
public:
    TilePainter(SDL_Surface* background, SDL_Surface* target, int size, int columns, int rows)
        : background_(background), target_(target), size_(size) {
        direct_ = can_copy_parts(background, target) && SDL_LockSurface(target) == 0;
        if (!direct_)
            return;
        const SDL_Rect& clip = target->clip_rect;
        whole_ = size == kWholeTileSide && (background->flags & SDL_SRCCOLORKEY) == 0 &&
                 background->w >= size && background->h >= size && clip.x <= size &&
                 clip.y <= size && clip.x + clip.w >= size * (columns - 1) &&
                 clip.y + clip.h >= size * (rows - 1);
        last_x_ = static_cast<unsigned>(background->w - size);
        last_y_ = static_cast<unsigned>(background->h - size);
        // Kept here rather than read from the surfaces for each tile: the copies might alias them.
        from_pixels_ = static_cast<const uint8_t*>(background->pixels);
        from_pitch_ = background->pitch;
        to_pixels_ = static_cast<uint8_t*>(target->pixels);
        to_pitch_ = target->pitch;
    }
    ~TilePainter() {
        if (direct_)
            SDL_UnlockSurface(target_);
    }
    TilePainter(const TilePainter&) = delete;
    TilePainter& operator=(const TilePainter&) = delete;

    // The tile whose source corner is (source_x, source_y) in the background, at (x, y).
    void draw(int source_x, int source_y, int x, int y) {
        if (!direct_) {
            blit_part(background_, source_x, source_y, target_, x, y, size_, size_);
        } else if (whole_ && static_cast<unsigned>(source_x) <= last_x_ &&
                   static_cast<unsigned>(source_y) <= last_y_) {
            const uint8_t* from = from_pixels_ + source_y * from_pitch_ + source_x * kBytesPerPixel;
            uint8_t* to = to_pixels_ + y * to_pitch_ + x * kBytesPerPixel;
#pragma GCC unroll 5
            for (int row = 0; row < kWholeTileSide; ++row, from += from_pitch_, to += to_pitch_)
                std::memcpy(to, from, kWholeTileSide * kBytesPerPixel);
        } else {
            copy_part(background_, source_x, source_y, target_, x, y, size_, size_);
        }
    }

private:
    SDL_Surface* background_;
    SDL_Surface* target_;
    int size_;
    bool direct_ = false;
    bool whole_ = false;   // whole tiles may be copied without clipping
    unsigned last_x_ = 0;  // the last source corner of a tile wholly inside the background
    unsigned last_y_ = 0;
    const uint8_t* from_pixels_ = nullptr;
    int from_pitch_ = 0;
    uint8_t* to_pixels_ = nullptr;
    int to_pitch_ = 0;
};

}  // namespace

Water::Water(SDL_Surface* background) : background(background) {
    for (int32_t**& buffer : buffers) {
        buffer = new int32_t*[columns];
        for (uint32_t i = 0; i < columns; ++i)
            buffer[i] = new int32_t[rows]();
    }
}

Water::~Water() {
    for (int32_t** buffer : buffers) {
        for (uint32_t i = 0; i < columns; ++i)
            delete[] buffer[i];
        delete[] buffer;
    }
}

void water_step(Water* water) {
    int32_t** const now = water->buffers[water->current];
    int32_t** const before = water->buffers[water->previous];
    const int size = static_cast<int>(water->cell_size);
    TilePainter tiles(water->background, screen, size, static_cast<int>(water->columns),
                      static_cast<int>(water->rows));
    for (int i = static_cast<int>(water->columns) - 2; i >= 1; --i) {
        // The three columns of each buffer that this column's cells read and write.
        const int32_t* const now_left = now[i - 1];
        const int32_t* const now_here = now[i];
        const int32_t* const now_right = now[i + 1];
        const int32_t* const before_left = before[i - 1];
        int32_t* const before_here = before[i];
        const int32_t* const before_right = before[i + 1];
        for (int j = static_cast<int>(water->rows) - 2; j >= 1; --j) {
            int32_t n = ((now_left[j] + now_right[j] + now_here[j - 1] + now_here[j + 1]) >> 1) -
                        before_here[j];
            n = n - (n >> 3);  // damping: 7n/8 rounded up
            before_here[j] = n;
            // KEPT(pondtrail-water-skew): the new heights are written in place, so the right and
            // lower neighbours read here already hold this step's values, the left and upper ones
            // the last step's. The skew is part of how the pond looks.
            // KEPT(pondtrail-water-neighbour-sums): the tile is shifted by the sum of each pair
            // of neighbours, not their difference: right for a positive horizontal pair, up for a
            // positive vertical one.
            const int source_x = size * i + ((before_left[j] + before_right[j]) >> 6);
            const int source_y = size * j - ((before_here[j - 1] + before_here[j + 1]) >> 6);
            tiles.draw(source_x, source_y, size * i, size * j);
        }
    }
    const uint8_t swap = water->current;
    water->current = water->previous;
    water->previous = swap;
}

void water_disturb(Water* water, int x, int y, int strength) {
    // Compared as unsigned, so negative coordinates fall outside too.
    const uint32_t ux = static_cast<uint32_t>(x);
    const uint32_t uy = static_cast<uint32_t>(y);
    const uint32_t size = water->cell_size;
    if (ux < size || ux >= (water->columns - 1) * size)
        return;
    if (uy < size || uy >= (water->rows - 1) * size)
        return;
    // KEPT(pondtrail-disturb-buffer-zero): always buffer 0, whichever role it has this frame, so a
    // disturbance lands alternately in the present heights (where it spreads) and in the previous
    // ones (where it is subtracted at its cell); it is set, not added.
    water->buffers[0][ux / size][uy / size] = strength;
}
