#include "name_entry.h"

#include <SDL_gfxPrimitives.h>

#include <cstdio>

#include "font.h"
#include "framework/sound_table.h"
#include "game_state.h"
#include "platform/display.h"
#include "platform/load_gate.h"
#include "platform/pad_buttons.h"
#include "quit.h"
#include "signals.h"
#include "sound_bank.h"
#include "topten.h"
#include "waits.h"

namespace {

const char kPicturePath[] = "bmp/topten2.bmp";
// After the first frame only the band behind the name is copied again.
constexpr SDL_Rect kNameBand = {10, 148, 180, 16};
constexpr Uint32 kFrameBlue = 0x007EFFFF;  // red, green, blue, alpha
constexpr Uint32 kBlack = 0x000000FF;

SDL_Surface* load_name_picture() {
    // FIX(corvanta-loads-checked): guards against a FIFO or a huge file holding the entry, and
    // the answer to SIGTERM, for ever: it is a picture that does not load.
    // FIX(corvanta-loads-gated): guards against a header that claims far more than the file
    // holds: the gate refuses it, and the entry goes on without its picture.
    return load_gated_bmp(kPicturePath);
}

}  // namespace

void name_entry_edit(NameEdit edit) {
    edit_name(edit, current_entry.name, name_cursor, kLastNameCharacter);
}

void format_name_entry_numbers(char* out, size_t size) {
    // KEPT(corvanta-name-entry-score-before-deduction): the entry shows the score before the
    // game-over deduction, while the table gets the score after it.
    std::snprintf(out, size, "%3d %3d %4d", current_entry.kills, current_entry.score,
                  current_entry.frames);
}

int enter_name_step(SDL_Surface* target) {
    char line[40];
    std::snprintf(line, sizeof line, "%-9s", current_entry.name);
    draw_text(target, 12, 152, line, name_cursor, kFontTable);
    format_name_entry_numbers(line, sizeof line);
    draw_text(target, 91, 152, line, -1, kFontTable);
    draw_text(target, 44, 190, "JOYSTICK EDITS", -1, kFontMessage);
    draw_text(target, 34, 206, "A TO SAVE AND EXIT", -1, kFontMessage);
    display_show(target);  // a frame of the entry's own loop

    SDL_Event event;
    if (!SDL_PollEvent(&event))
        return 0;
    if (event.type == SDL_JOYBUTTONUP) {
        if (event.jbutton.button == kPadL)
            l_held = 0;
        else if (event.jbutton.button == kPadR)
            r_held = 0;
        return 0;
    }
    if (event.type != SDL_JOYBUTTONDOWN)
        return 0;  // SDL's quit event too
    switch (event.jbutton.button) {
    case kPadUp: name_entry_edit(NameEdit::letter_up); break;
    case kPadDown: name_entry_edit(NameEdit::letter_down); break;
    case kPadLeft: name_entry_edit(NameEdit::cursor_left); break;
    case kPadRight: name_entry_edit(NameEdit::cursor_right); break;
    case kPadL:
        l_held = 1;
        if (r_held != 0)
            return -1;
        break;
    case kPadR:
        r_held = 1;
        if (l_held != 0)
            return -1;
        break;
    case kPadA: save_scores(); return 1;
    case kPadVolumeUp: volume_press(kVolumeStep); break;
    case kPadVolumeDown: volume_press(-kVolumeStep); break;
    default: break;
    }
    return 0;
}

int enter_name(SDL_Surface* target) {
    SDL_Surface* picture = load_name_picture();
    set_full_clip(target);
    if (score_qualifies() == 0) {
        if (picture != nullptr)
            SDL_FreeSurface(picture);
        return 0;
    }
    bool first = true;
    for (;;) {
        leave_if_signalled();
        leave_if_closed();  // unsaved, as L + R leaves the entry
        SDL_Rect source = first ? SDL_Rect{0, 0, 320, 240} : kNameBand;
        SDL_Rect destination = {source.x, source.y, 0, 0};
        if (SDL_BlitSurface(picture, &source, target, &destination) < 0) {
            // FIX(corvanta-topten2-reload-leak): guards against each reload dropping the old
            // picture without freeing it.
            if (picture != nullptr)
                SDL_FreeSurface(picture);
            picture = load_name_picture();
        }
        first = false;
        boxColor(target, 8, 146, 192, 166, kFrameBlue);
        boxColor(target, 10, 148, 190, 164, kBlack);
        const int result = enter_name_step(target);
        if (result == -1)
            quit_to_menu();
        if (result == 1)
            break;
        // FIX(corvanta-name-entry-sleeps): the entry has no frame delay of its own; a
        // millisecond's sleep per pass spares the core.
        spin_pause();
    }
    if (picture != nullptr)
        SDL_FreeSurface(picture);
    return 1;
}
