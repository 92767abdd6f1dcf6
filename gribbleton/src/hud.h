// The head-up display over the play area: the message log, "LEVEL n", the play clock and "FROG n".
#pragma once

#include <SDL.h>
#include <cstddef>
#include <cstdint>

#include "font.h"
#include "message_log.h"

// Turns the log on, loads the font and empties the log. Ends the program when the font is missing.
void hud_init();
void hud_draw(SDL_Surface* target);
// Fills the strip x 0, y 195, 320 x 55 with a colour and updates it on the display.
void status_strip_fill(SDL_Surface* target, uint32_t colour);

// The play clock text "%02lu:%02lu:%02lu:%02lu" of a tick count; out holds at least 12 characters.
void format_play_clock(uint32_t ticks, char* out, size_t size);
