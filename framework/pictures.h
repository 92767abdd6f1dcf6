// Whole-screen BMP pictures, tinted palette variants, screen fill and mirrored / top-clipped blits.
#pragma once

#include <SDL.h>
#include <cstdint>
#include <optional>

// Four palettes built from the last picture shown with build_variants set:
// 0 its own colours, 1 red tint, 2 green tint, 3 blue tint (the other two components / 4).
extern SDL_Color palette_variants[4][256];

// The BMP picture at `path`, or the end of the program: "Error loading %s: %s" with the path and
// SDL's error, exit status 0.
SDL_Surface* load_bmp_or_exit(const char* path);

// Shows the BMP picture at `path` at the top left corner of `target` and gives the target the
// picture's colours (when both have a palette), building palette_variants first when
// `build_variants` is set. A picture that cannot be loaded ends the program ("Error loading %s:
// %s", exit status 0).
void show_bmp(SDL_Surface* target, const char* path, int build_variants);

// Puts palette variant `variant` (0-3) on the display of `target`. Only the physical palette
// changes, so the whole picture is tinted while blits keep mapping through the logical palette.
// A variant outside 0-3 changes nothing.
void select_palette(SDL_Surface* target, int16_t variant);

// Fills the whole surface with pixel value `colour` and updates the whole surface on the display.
void paint_screen(SDL_Surface* surface, int16_t colour);

// Blits the part `source_rect` of `source` onto `target`, mirrored left to right, with its top left
// corner at the position of `target_rect` (whose width and height are not used). One blit per
// column; a column whose blit fails is passed over. Given `source`'s mirror image
// (make_mirror_image, made since `source` last changed), the same pixels come from one blit of
// the mirror image's part (mirror_part) instead; a failing blit then draws nothing.
void blit_mirrored(SDL_Surface* source, const SDL_Rect* source_rect, SDL_Surface* target,
                   const SDL_Rect* target_rect, SDL_Surface* source_mirror = nullptr);

// The two steps of a mirrored blit that corvanta's own form shares. First, given `source`'s
// mirror image: one blit of the mirror image's part (mirror_part) with its top left at
// target_rect's position, giving SDL's result; nothing when there is no mirror image, the part is
// empty or its place in the mirror image does not fit an SDL rectangle.
std::optional<int> blit_mirror_image_part(SDL_Surface* source_mirror, const SDL_Rect& source_rect,
                                          SDL_Surface* target, const SDL_Rect& target_rect);
// Otherwise column by column: column k (from the left) of `source_rect`, one pixel wide, goes to
// column target_rect.x + source_rect.w - 1 - k of the target, at row target_rect.y.
struct MirroredColumn {
    SDL_Rect from;
    SDL_Rect to;
};
MirroredColumn mirrored_column(const SDL_Rect& source_rect, const SDL_Rect& target_rect, int k);

// `picture` mirrored left to right: a surface of its size, pixel format, palette, colour key and
// per-surface alpha whose column x holds the picture's column w - 1 - x. nullptr when it cannot be
// made. A mirrored blit of a picture's part is a plain blit of the mirror image's part, clipped
// as SDL clips the picture's columns one by one.
SDL_Surface* make_mirror_image(SDL_Surface* picture);

// Where the part `part` of a picture `width` pixels wide lies in its mirror image: the same rows,
// columns width - x - w to width - x - 1. False when that column does not fit an SDL rectangle.
bool mirror_part(int width, const SDL_Rect& part, SDL_Rect* mirrored);

// Cuts the part of a blit that would start above the top edge of the target: moves target_rect to
// y 0 and takes the same rows off the top of source_rect. Returns 0 when something is left to blit,
// -1 when nothing is.
int clip_top(SDL_Rect* target_rect, SDL_Rect* source_rect);
