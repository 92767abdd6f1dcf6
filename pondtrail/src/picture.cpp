#include "picture.h"

#include "platform/image_gate.h"
#include "platform/surface_copy.h"
#include "system.h"

namespace {

void set_black_transparent(SDL_Surface* surface) {
    SDL_SetColorKey(surface, SDL_SRCCOLORKEY, SDL_MapRGB(surface->format, 0, 0, 0));
}

// Whether any pixel of a 16- or 32-bit surface has the value; true for other depths, which are
// not searched.
bool holds_pixel(SDL_Surface* surface, Uint32 value) {
    const int bytes = surface->format->BytesPerPixel;
    if ((bytes != 2 && bytes != 4) || SDL_LockSurface(surface) != 0)
        return true;
    bool found = false;
    for (int y = 0; y < surface->h && !found; ++y) {
        const Uint8* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < surface->w && !found; ++x) {
            found = bytes == 2 ? reinterpret_cast<const Uint16*>(row)[x] == value
                               : reinterpret_cast<const Uint32*>(row)[x] == value;
        }
    }
    SDL_UnlockSurface(surface);
    return found;
}

// The key is tested on the converted picture: a colour near black may become the key there.
void drop_unused_key(SDL_Surface* picture) {
    if ((picture->flags & SDL_SRCCOLORKEY) != 0 && !holds_pixel(picture, picture->format->colorkey))
        SDL_SetColorKey(picture, 0, 0);
}

// The whole picture with its top left corner at (x, y) of the target; SDL clips it.
void blit_whole(SDL_Surface* picture, SDL_Surface* target, int x, int y) {
    blit_part(picture, 0, 0, target, x, y, picture->w, picture->h);
}

// Culls pictures that cannot reach the 320 x 240 target, then draws the rest centred.
void draw_centered_culled(SDL_Surface* picture, SDL_Surface* target, int x, int y) {
    if (picture == nullptr || target == nullptr)
        return;
    const int half_w = picture->w / 2;
    const int half_h = picture->h / 2;
    if (!(-half_w < x && x < kScreenWidth + half_w))
        return;
    if (!(-half_h < y && y < kScreenHeight + half_h))
        return;
    blit_whole(picture, target, x - half_w, y - half_h);
}

}  // namespace

SDL_Surface* load_image(const char* path) {
    // FIX(pondtrail-loads-checked): guards against a FIFO or a huge file holding start-up, and
    // the answer to SIGTERM, for ever: it is a picture that does not load.
    // FIX(pondtrail-one-line-per-picture): guards against libpng's own line on standard error
    // beside the game's: the gate joins what it says to SDL's error, which the game's line shows.
    // FIX(pondtrail-loads-gated): guards against a header that claims far more than the file
    // holds: the gate refuses it, the cause in SDL's error.
    SDL_Surface* loaded = load_gated_image(path);
    if (loaded == nullptr)
        return nullptr;
    set_black_transparent(loaded);
    SDL_Surface* converted = SDL_DisplayFormat(loaded);
    SDL_FreeSurface(loaded);
    if (converted != nullptr) {
        hold_gated_picture(converted);  // in the loaded picture's place among the game's
        drop_unused_key(converted);
    }
    return converted;
}

void use_run_lengths(SDL_Surface* picture) {
    if (picture != nullptr && (picture->flags & SDL_SRCCOLORKEY) != 0)
        SDL_SetColorKey(picture, SDL_SRCCOLORKEY | SDL_RLEACCEL, picture->format->colorkey);
}

SDL_Surface* create_surface(int width, int height) {
    SDL_Surface* created = SDL_CreateRGBSurface(SDL_HWSURFACE, width, height, 16, 0, 0, 0, 0);
    if (created == nullptr)
        return nullptr;
    set_black_transparent(created);
    SDL_Surface* converted = SDL_DisplayFormat(created);
    SDL_FreeSurface(created);
    return converted;
}

void fill_screen(uint8_t red, uint8_t green, uint8_t blue) {
    fill_surface(screen, red, green, blue);
}

void draw_centered(SDL_Surface* picture, int x, int y) {
    draw_centered_culled(picture, screen, x, y);
}

int picture_width(const SDL_Surface* picture) {
    return picture != nullptr ? picture->w : 0;
}
int picture_height(const SDL_Surface* picture) {
    return picture != nullptr ? picture->h : 0;
}

void fill_surface(SDL_Surface* surface, uint8_t red, uint8_t green, uint8_t blue) {
    if (surface == nullptr)
        return;
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, red, green, blue));
}

void draw_centered_to_overlay(SDL_Surface* picture, int x, int y) {
    draw_centered_culled(picture, overlay, x, y);
}

void draw_centered_to(SDL_Surface* picture, SDL_Surface* target, int x, int y) {
    if (picture == nullptr || target == nullptr)
        return;
    blit_whole(picture, target, x - picture->w / 2, y - picture->h / 2);
}

void blit_part(SDL_Surface* source, int sx, int sy, SDL_Surface* target, int tx, int ty, int w,
               int h) {
    if (source == nullptr || target == nullptr)
        return;
    // An unkeyed picture onto a surface of its format (the background, the splash picture) is a
    // plain copy of rows, which copy_part makes at a fraction of SDL's cost.
    if (source != target && (source->flags & SDL_SRCCOLORKEY) == 0 &&
        can_copy_parts(source, target) && SDL_LockSurface(target) == 0) {
        copy_part(source, sx, sy, target, tx, ty, w, h);
        SDL_UnlockSurface(target);
        return;
    }
    sdl_blit_part(source, sx, sy, target, tx, ty, w, h);
}

void blit_part_to_screen(SDL_Surface* source, SDL_Rect source_rect, int tx, int ty) {
    blit_part(source, source_rect.x, source_rect.y, screen, tx, ty, source_rect.w, source_rect.h);
}

uint16_t get_pixel16(SDL_Surface* surface, int x, int y) {
    const uint16_t* pixels = static_cast<const uint16_t*>(surface->pixels);
    return pixels[x + (y * surface->pitch) / 2];
}

void put_pixel16(SDL_Surface* surface, int x, int y, uint16_t value) {
    uint16_t* pixels = static_cast<uint16_t*>(surface->pixels);
    pixels[x + (y * surface->pitch) / 2] = value;
}

void free_surface(SDL_Surface* surface) {
    SDL_FreeSurface(surface);
}
