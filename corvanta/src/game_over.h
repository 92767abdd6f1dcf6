// The end of a play, and the end of the game.
#pragma once

// The game-over screen, the deduction, a second's pause, and a wait in which A starts a new play.
// Returns true when play goes on (A restarted it), false when the closing sequence follows.
bool game_over();

// The name entry (when the score enters the top ten) or the fish-food picture, the top ten, the
// last picture, a black screen and the way out to the console's menu.
[[noreturn]] void closing_sequence();
