/*
 * Queues pad presses as events and works out the presses that spell a name, taking the shorter way
 * round to each letter.
 */
#include "tests/bot_support/pad_presses.h"

#include "platform/pad_button_event.h"
#include "platform/pad_buttons.h"

void tap_pad_button(int button) {
    push_pad_button_event(button, true);
    push_pad_button_event(button, false);
}

std::vector<int> name_entry_presses(const char* name, int save_button) {
    std::vector<int> out;
    for (int i = 0; name[i] != '\0'; ++i) {
        if (i > 0)
            out.push_back(kPadRight);
        // C is 3 up or 24 down; Y is 25 up or 2 down.
        const int up = name[i] - 'A' + 1;
        const int down = 'Z' - name[i] + 1;
        out.insert(out.end(), up <= down ? up : down, up <= down ? kPadUp : kPadDown);
    }
    out.push_back(save_button);
    return out;
}
