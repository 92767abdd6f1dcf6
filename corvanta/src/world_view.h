// The world view: islands, fish, the player and the predators around the player, with the fish's
// behaviour and the predators' decisions run just before each is drawn.
#pragma once

#include <SDL.h>
#include <cstdint>
#include <vector>

#include "framework/rects.h"
#include "sound_cues.h"

// The player is drawn with its top left here, whatever its sprite's size.
constexpr int16_t kPlayerScreenX = 156;
constexpr int16_t kPlayerScreenY = 116;

// One sprite to draw: frame `frame` of definition `sprite` with its top left at (x, y) of the
// screen, mirrored when it faces left.
struct SpriteBlit {
    int16_t sprite;
    int16_t frame;
    int16_t x, y;
    bool mirrored;
};

// The view: 320 x 240 world pixels around the player.
CornerRect view_around_player();
// The sprite rectangle of an object at (x, y) with definition `sprite`: centred, halves of the
// first frame's size rounded down.
CornerRect sprite_rect(int16_t x, int16_t y, int16_t sprite);
// The sprite a fish (state 0 free, above 0 saved), the player or a predator takes for a
// direction; `current` stays for fish and the player when the direction is 5 or another code.
int16_t fish_sprite(int16_t direction, int16_t state, int16_t current);
int16_t player_sprite(int16_t direction, int16_t current);
int16_t predator_sprite(int16_t direction);

// Advances an object's animation by one drawn frame.
void animate(int16_t sprite, int16_t& frame, int16_t& tick);

// The logic of one world view: runs the fish behaviour and predator decision steps, chooses and
// animates what is visible, gives each visible predator a new speed, and lists the blits in
// drawing order (islands, fish, the player, predators).
std::vector<SpriteBlit> plan_world_view();

// Draws a planned view from `sheet`; the mirrored sprites from its mirror image when there is one
// (the same pixels, one blit each instead of one per column).
void draw_sprites(SDL_Surface* screen, SDL_Surface* sheet, const std::vector<SpriteBlit>& blits,
                  SDL_Surface* sheet_mirror = nullptr);

// plan_world_view and draw_sprites, then the HUD.
void draw_world(SDL_Surface* screen, SDL_Surface* sheet, SoundCues& sounds,
                SDL_Surface* sheet_mirror = nullptr);
