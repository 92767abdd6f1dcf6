// The credits screen, and the input that leaves it and the score screen.
#pragma once

constexpr int kCreditLineCount = 6;
extern const char* const kCreditLines[kCreditLineCount];

// Takes this frame's event as the credits and score screens do and acts on ESC, the volume, B
// (with the left mouse button, pad up-left and the stick) and X. True when the screen ends.
bool leave_screen_input();

void draw_credits();
void show_credits();
