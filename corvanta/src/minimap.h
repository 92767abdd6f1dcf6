// The mini-map: the whole world at a quarter of its size from the screen's top left, drawn with
// SDL_gfx's filled boxes, then the HUD.
#pragma once

#include <SDL.h>
#include <cstdint>

#include "sound_cues.h"

// Colours as SDL_gfx takes them: red, green, blue, alpha packed from the highest byte.
constexpr uint32_t kMapSea = 0x2C4486FF;
constexpr uint32_t kMapPredator = 0x000000FF;
constexpr uint32_t kMapSavedFish = 0x48FF00FF;
constexpr uint32_t kMapFreeFish = 0x62B0FFFF;
constexpr uint32_t kMapIsland = 0xC0C0C0FF;
constexpr uint32_t kMapPlayer = 0xFFC0C0FF;

// Nothing moves, decides or animates while the mini-map is drawn.
void draw_minimap(SDL_Surface* screen, SoundCues& sounds);
