#include "scores.h"

#include <cstring>

#include "credits.h"
#include "input.h"
#include "system.h"
#include "text.h"

char last_name[kNameLength + 1] = "                ";
int last_name_position = 0;
int last_letter_index = 0;

namespace {

constexpr int kWheelLetterA = 1;

// Copies a name's text up to and including its NUL, never more than the field holds.
void copy_name_text(char* to, const char* from) {
    for (int i = 0; i < kNameFieldSize; ++i) {
        to[i] = from[i];
        if (from[i] == '\0')
            return;
    }
}

void draw_small_lines(const char* const* lines, int count, int y) {
    for (int i = 0; i < count; ++i)
        draw_text(screen, lines[i], small_font, 10, y + 10 * i, 255, 255, 255, kAlignAt);
}

}  // namespace

bool qualifies(int seconds) {
    // KEPT(quindo-ties-qualify): a time equal to the tenth record's enters the table and
    // drops the old tenth record.
    return !(scores[kScoreCount - 1].seconds > seconds);
}

void swap_name_texts(char (&a)[kNameFieldSize], char (&b)[kNameFieldSize]) {
    // KEPT(quindo-swap-leaves-old-bytes): only the texts move; the bytes after each NUL stay
    // what the field held before, and are written to the file as they are.
    char held_text[kNameFieldSize];
    copy_name_text(held_text, a);
    copy_name_text(a, b);
    copy_name_text(b, held_text);
}

void sort_scores() {
    // KEPT(quindo-sort-rotates-ties): equal times are never exchanged directly, but a run of
    // equal times below a new record's place turns by one (its first record moves to its end).
    for (int i = 1; i < kScoreCount; ++i) {
        for (int j = 0; j < i; ++j) {
            if (scores[i].seconds > scores[j].seconds) {
                const int32_t seconds = scores[i].seconds;
                scores[i].seconds = scores[j].seconds;
                scores[j].seconds = seconds;
                swap_name_texts(scores[i].name, scores[j].name);
            }
        }
    }
}

NameEntry begin_name_entry() {
    // KEPT(quindo-name-entry-carried): an entry starts with the name, position and wheel
    // character the last one ended with (the letter A when it ended at position 0).
    NameEntry entry;
    std::memcpy(entry.name, last_name, sizeof entry.name);
    entry.p = last_name_position;
    entry.k = entry.p > 0 ? last_letter_index : kWheelLetterA;
    entry.c = 1;
    entry.done = false;
    return entry;
}

void show_wheel_character(NameEntry& entry) {
    entry.name[entry.p] = kWheel[entry.k];
}

void name_entry_act(NameEntry& entry) {
    // The desktop window's close button accepts the name as it stands, as ESC does.
    if (held(SDLK_ESCAPE) || leave_asked())
        entry.done = true;
    apply_volume_buttons();
    // KEPT(quindo-name-lock-out): after an action the next seven frames take none, and a held
    // button acts once only (every frame starts with clear flags).
    if (entry.c == 1) {
        if (held(SDLK_DOWN) || held(kPadDown)) {
            entry.k -= 1;
            if (entry.k == -1)
                entry.k = kWheelSize - 1;
            entry.c = 2;
        }
        if (held(SDLK_UP) || held(kPadUp)) {
            entry.k += 1;
            if (entry.k == kWheelSize)
                entry.k = 0;
            entry.c += 1;
        }
        if (held(kKeyB) || held(kPadB)) {
            clear_input();
            if (entry.p + 1 <= kNameLength - 1)
                entry.p += 1;
            entry.c += 1;
        }
        if (held(kKeyX) || held(kPadX)) {
            clear_input();
            entry.name[entry.p] = ' ';
            if (entry.p != 0)
                entry.p -= 1;
            entry.name[entry.p] = ' ';
            entry.c += 1;
        }
        if (held(kKeyStart) || held(kPadStart)) {
            clear_input();
            entry.done = true;
        }
    }
    if (entry.c > 1) {
        entry.c += 1;
        if (entry.c > kLockOutEnd)
            entry.c = 1;
    }
}

void finish_name_entry(const NameEntry& entry, int seconds) {
    ScoreEntry& tenth = scores[kScoreCount - 1];
    // The 16 characters and a NUL; the field's last three bytes keep what they held.
    std::memcpy(tenth.name, entry.name, kNameLength);
    tenth.name[kNameLength] = '\0';
    tenth.seconds = seconds;
    sort_scores();
    save_scores();
    std::memcpy(last_name, entry.name, sizeof last_name);
    last_name_position = entry.p;
    last_letter_index = entry.k;
}

void enter_name(int seconds) {
    static const char* const kCongratulations[] = {
        "CONGRATULATIONS, YOU HAVE A NEW",
        "HIGHSCORE. PLEASE ENTER YOUR",
        "NAME BELOW",
    };
    static const char* const kHelp[] = {
        "PRESS UP AND DOWN ON JOYSTICK TO",
        "CHANGE CHARACTER. PRESS B TO",
        "ACCEPT, X TO CANCEL AND START TO",
        "ACCEPT THE NAME.",
    };
    NameEntry entry = begin_name_entry();
    while (!entry.done) {
        // A flag counts only in the frame whose event set it.
        clear_input();
        draw_title_screen();
        draw_small_lines(kCongratulations, 3, 60);
        show_wheel_character(entry);
        draw_text(screen, entry.name, small_font, 0, 100, 255, 255, 255, kAlignCentredLine);
        draw_small_lines(kHelp, 4, 130);
        end_frame();
        // A quit event sets quit_requested and the entry goes on (see quindo-late-quit).
        take_event(InputScreen::name_entry);
        name_entry_act(entry);
    }
    finish_name_entry(entry, seconds);
}

void draw_scores() {
    draw_title_screen();
    draw_text(screen, "Name", small_font, 10, 60, 255, 255, 255, kAlignAt);
    draw_text(screen, "Time", small_font, 250, 60, 255, 255, 255, kAlignAt);
    for (int k = 0; k < kScoreCount; ++k) {
        const int y = 70 + 10 * k;
        draw_text(screen, scores[k].name, small_font, 10, y, 255, 255, 255, kAlignAt);
        draw_number(screen, scores[k].seconds, small_font, 250, y, 255, 255, 255);
    }
    draw_text(screen, "Press B to continue", small_font, 0, 220, 255, 255, 255, kAlignCentredLine);
}

void show_scores() {
    bool leave = false;
    while (!leave) {
        draw_scores();
        end_frame();
        leave = leave_screen_input();
    }
}
