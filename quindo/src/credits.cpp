#include "credits.h"

#include "input.h"
#include "system.h"
#include "text.h"

// KEPT(quindo-credits-text): the credits keep the game's own lines as they were written; the
// author and music lines name no person.
const char* const kCreditLines[kCreditLineCount] = {
    "GAME BY THE QUINDO WORKSHOP",       "MUSIC AND VOICES MADE IN HOUSE",
    "CODED IN 2 HOURS 45 MINUTES AS",    "A FUN ENTRY INTO THE COMPO.",
    "THERES PROBABLY SOME BUGS, I WILL", "FIX THEM IF PEOPLE LIKE THE GAME :)",
};

namespace {
constexpr int kCreditLineY[kCreditLineCount] = {60, 70, 100, 110, 120, 130};
}  // namespace

bool leave_screen_input() {
    take_event(InputScreen::leave);
    bool last = false;
    // ESC, and the desktop window's close button, leave without clearing the flags.
    if (held(SDLK_ESCAPE) || leave_asked())
        last = true;
    apply_volume_buttons();
    // Index 1 is the left mouse button here, and pad up-left too (quindo-mouse-shares-up-left).
    if (held(kKeyB) || held(kPadB) || held(kMouseLeft) || held(kPadStickPressed)) {
        clear_input();
        last = true;
    }
    if (held(kKeyX) || held(kPadX)) {
        clear_input();
        return true;
    }
    return last;
}

void draw_credits() {
    draw_title_screen();
    for (int i = 0; i < kCreditLineCount; ++i)
        draw_text(screen, kCreditLines[i], small_font, 10, kCreditLineY[i], 255, 255, 255,
                  kAlignAt);
}

void show_credits() {
    bool leave = false;
    while (!leave) {
        draw_credits();
        end_frame();
        leave = leave_screen_input();
    }
}
