// The title menu's logic: PLAY, CREDIT and EXIT chosen with up, down and START or X, and the
// credit line that scrolls once CREDIT is chosen.
#pragma once

#include <cstdint>

#include "audio_cues.h"
#include "game.h"
#include "pad.h"

enum TitleItem : int32_t { kItemPlay = 1, kItemCredit = 2, kItemExit = 3 };

// The credit line: the title, a version number and a credit. Upper case only, as the font holds
// the characters from the blank to the underscore.
constexpr const char* kCreditLine =
    "ZORIKBLAST 1.0  -  CODE, PIXELS AND TUNES BY THE NIGHT SHIFT ARCADE CREW  -  "
    "HOLD THE LINE, PILOT!";

constexpr int32_t kCreditHiddenColumn = 329;  // beyond the right edge of the screen
constexpr int32_t kCreditStartColumn = 489;   // where CREDIT starts the scroll
constexpr int32_t kCreditRow = 231;
constexpr int32_t kGlyphAdvance = 9;

struct TitleMenu {
    int32_t item = kItemPlay;
    int32_t marker_row = 0;
    int32_t credit_column = kCreditHiddenColumn;
    bool scrolling = false;
    int32_t credit_length = 0;  // characters of the credit line
};

// The menu as it stands when the title screen opens.
TitleMenu title_menu_start();

// The screen row of an item: PLAY 180, CREDIT 198, EXIT 216.
int32_t title_item_row(int32_t item);

enum class TitleAction { none, play, exit };

// One step of the buttons (up, down, then START or X), all locked while old_key is set. PLAY
// readies the game for its first world's intro; EXIT asks the frame code to end the program.
TitleAction title_menu_input(TitleMenu& menu, Game& game, const Pad& pad, AudioCues& audio);

// Moves the credit line one pixel left while it scrolls; once it has left the screen on the
// left it starts again at column 329.
void title_menu_scroll(TitleMenu& menu);

// old_key is cleared once up, down, START and X are all released.
void title_menu_release(Game& game, const Pad& pad);
