// The name entry of a play that enters the top ten: a wheel of letters under the cursor.
#pragma once

#include <SDL.h>
#include <cstddef>
#include <cstdint>

#include "framework/name_edit.h"

// The last character the cursor reaches.
constexpr int16_t kLastNameCharacter = 8;

// One edit of current_entry's name at name_cursor. Up: "A" to "Y" the next letter, "Z" a blank,
// anything else "A"; down the other way round. Left and right move the cursor (0 to 8) and blank
// the character it arrives at.
void name_entry_edit(NameEdit edit);

// The numbers of the name entry, "%3d %3d %4d": current_entry's kills, score and frames.
void format_name_entry_numbers(char* out, size_t size);

// One frame of the name entry: the name, the numbers and the two help lines, flipped; then at most
// one event. Returns 0 to go on, 1 when A saved the entry, -1 when the player asked to quit.
int enter_name_step(SDL_Surface* target);

// Returns 0 when the play's score does not enter the top ten; otherwise runs the name entry over
// "bmp/topten2.bmp" until A saves it and returns 1. L + R leave through quit_to_menu.
int enter_name(SDL_Surface* target);
