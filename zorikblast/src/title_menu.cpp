/*
 * Handles the title menu's choices and credit scroll as plain state changes, without drawing
 * anything. title_menu_start sets up the state, title_menu_input turns held buttons into a move or
 * a choice, and title_menu_scroll shifts the credit line. Input and title_menu_release share
 * old_key in Game: a press sets it and the release step clears it, so a held button acts once.
 */
#include "title_menu.h"

#include <cstring>

namespace {
constexpr int32_t kFirstItemRow = 180;
constexpr int32_t kItemSpacing = 18;
}  // namespace

TitleMenu title_menu_start() {
    TitleMenu menu;
    menu.marker_row = kFirstItemRow;
    menu.credit_length = static_cast<int32_t>(std::strlen(kCreditLine));
    return menu;
}

int32_t title_item_row(int32_t item) {
    return kFirstItemRow + kItemSpacing * (item - kItemPlay);
}

TitleAction title_menu_input(TitleMenu& menu, Game& game, const Pad& pad, AudioCues& audio) {
    // KEPT(zorikblast-old-key-latch): old_key is not reset when the menu opens, so after play
    // the menu ignores every button until up, down, START and X have all been released.
    if (pad.down(kPadUp) && menu.item > kItemPlay && game.old_key == 0) {
        // The guards keep item within 1 to 3, and setting old_key here makes the down and START
        // checks below fail in the same step.
        menu.item -= 1;
        game.old_key = 1;
        audio.play(Sample::move);
    }
    if (pad.down(kPadDown) && menu.item <= kItemCredit && game.old_key == 0) {
        menu.item += 1;
        game.old_key = 1;
        audio.play(Sample::move);
    }
    if ((pad.down(kPadStart) || pad.down(kPadX)) && game.old_key == 0) {
        switch (menu.item) {
        case kItemPlay:
            audio.play(Sample::select);
            audio.halt_music();
            game.play_ingame = 1;
            game.gamestate = kStateIntro;
            game.old_key = 1;
            return TitleAction::play;
        case kItemCredit:
            // KEPT(zorikblast-credit-hidden): the line waits at column 329, off screen, until
            // CREDIT starts it from column 489.
            menu.credit_column = kCreditStartColumn;
            menu.scrolling = true;
            audio.play(Sample::select);
            game.old_key = 1;
            break;
        case kItemExit:
            audio.play(Sample::select);
            game.old_key = 1;
            audio.halt_music();
            return TitleAction::exit;
        default: break;
        }
    }
    menu.marker_row = title_item_row(menu.item);
    return TitleAction::none;
}

void title_menu_scroll(TitleMenu& menu) {
    if (!menu.scrolling)
        return;
    menu.credit_column -= 1;
    // Wraps once the text and one extra glyph have passed the left edge: 98 characters take 882
    // pixels, so column -891 still stands and -892 becomes 329.
    if (menu.credit_column + kGlyphAdvance * menu.credit_length < -kGlyphAdvance)
        menu.credit_column = kCreditHiddenColumn;
}

void title_menu_release(Game& game, const Pad& pad) {
    if (!pad.down(kPadX) && !pad.down(kPadStart) && !pad.down(kPadUp) && !pad.down(kPadDown))
        game.old_key = 0;
}
