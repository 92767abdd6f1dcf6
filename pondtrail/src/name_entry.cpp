#include "name_entry.h"

#include <cstring>

#include "assets.h"
#include "bitmap_font.h"
#include "buttons.h"
#include "game.h"
#include "picture.h"
#include "system.h"

namespace {
// The screen's lines (vertical centres) and the character grid: 15 columns 20 pixels apart from
// x 35, rows 10 pixels apart from y 160.
constexpr int kPromptY = 120;
constexpr int kNameY = 140;
constexpr int kContinueY = 220;
constexpr int kGridLeft = 35;
constexpr int kGridTop = 160;
constexpr int kGridColumnWidth = 20;
constexpr int kGridRowHeight = 10;
}  // namespace

bool NameEntry::finished() const {
    return button_held[kPadStart] && length > 0;
}

void NameEntry::draw() const {
    draw_centered(back_pic, kScreenCentreX, kScreenCentreY);
    draw_text(font1, kScreenCentreX, kPromptY, kAlignCenter, "PLEASE ENTER YOUR NAME:");
    draw_text(font1, kScreenCentreX, kNameY, kAlignCenter, name);
    if (length > 0)
        draw_text(font1, kScreenCentreX, kContinueY, kAlignCenter, "PRESS START TO CONTINUE.");
    for (int k = 0; k < kCharCount; ++k) {
        const char glyph[2] = {static_cast<char>(kFirstChar + k), '\0'};
        draw_text(k == cursor ? font2 : font1, (k % kColumns) * kGridColumnWidth + kGridLeft,
                  (k / kColumns) * kGridRowHeight + kGridTop, kAlignCenter, glyph);
    }
}

void NameEntry::update() {
    // KEPT(pondtrail-name-appends-before-move): B appends the character highlighted when the grid
    // was drawn, before this frame's move.
    const char highlighted = static_cast<char>(kFirstChar + cursor);
    if (repeat_timer > 0)
        repeat_timer -= 1;
    if (!any_button)
        latch = 0;
    // The four moves share the timer: at most one of them acts per frame.
    if (button_held[kPadLeft] && repeat_timer == 0 && cursor > 0) {
        cursor -= 1;
        repeat_timer = kRepeatFrames;
    }
    if (button_held[kPadRight] && repeat_timer == 0 && cursor <= kCharCount - 2) {
        cursor += 1;
        repeat_timer = kRepeatFrames;
    }
    if (button_held[kPadUp] && repeat_timer == 0 && cursor >= kColumns) {
        cursor -= kColumns;
        repeat_timer = kRepeatFrames;
    }
    if (button_held[kPadDown] && repeat_timer == 0 && cursor <= kCharCount - 1 - kColumns) {
        cursor += kColumns;
        repeat_timer = kRepeatFrames;
    }
    if (button_held[kPadY] && !latch && length > 0) {
        length -= 1;
        name[length] = '\0';
        latch = 1;
    }
    if (button_held[kPadB] && !latch && length <= kMaxLength - 1) {
        name[length] = highlighted;
        length += 1;
        latch = 1;
    }
}

int score_place(int32_t new_score) {
    // KEPT(pondtrail-zero-score-never-enters): strictly below, so an equal score goes under the
    // old one and a score of 0 never enters, not even an empty table.
    for (int k = 0; k < kScoreCount; ++k) {
        if (high_scores[k].score < new_score)
            return k;
    }
    return -1;
}

int enter_name() {
    const int place = score_place(score);
    if (place < 0)
        return 0;
    for (int k = kScoreCount - 2; k >= place; --k)
        high_scores[k + 1] = high_scores[k];
    high_scores[place].score = score;

    NameEntry entry;
    // A quit signal or the window's close button ends the entry too: the score is kept under the
    // name entered so far.
    while (!entry.finished() && !quit_asked()) {
        entry.draw();
        entry.update();
        end_frame();
    }
    std::memcpy(high_scores[place].name, entry.name, kNameSize);
    save_scores();
    return 1;
}
