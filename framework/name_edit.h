// The name entry's wheel that gribbleton and corvanta share: capitals and a blank turned under a
// cursor that moves along the name.
#pragma once

#include <cstdint>

enum class NameEdit { letter_up, letter_down, cursor_left, cursor_right };

// One edit of `name` at `cursor`. Up: "A" to "Y" the next letter, "Z" a blank, anything else "A";
// down the other way round. Left and right move the cursor (0 to `last`) and blank the character
// it arrives at.
void edit_name(NameEdit edit, char* name, int16_t& cursor, int16_t last);
