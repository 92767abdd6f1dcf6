// The pad input of a benchmark scenario: a committed text of "FRAME BUTTON down|up" lines, read
// once and delivered frame by frame, so every run of a scenario sees the same presses.
#pragma once

#include <string>
#include <vector>

// One press or release. It reaches the game before frame `frame` reads the pad: it is queued at
// the end of frame `frame` - 1, where the game polls its events.
struct PadScriptEvent {
    int frame = 0;   // 2 or more: frame 1 is the program's first, which no poll precedes
    int button = 0;  // PadButton
    bool pressed = false;
};

struct PadScript {
    bool ok = false;
    std::vector<PadScriptEvent> events;  // in the script's order, frames never decreasing
    std::string error;                   // for a script that is not ok: "line 3: ..."
};

// Reads a script: one event per line as "FRAME BUTTON down" or "FRAME BUTTON up", the button by
// its name (pad_button_by_name); blank lines and text after '#' are ignored. Frames start at 2
// and never go back, so a script reads in the order it plays.
PadScript parse_pad_script(const std::string& text);

// The pad button of a name: up, up-left, left, down-left, down, down-right, right, up-right,
// start, select, l, r, a, b, x, y, volume-up, volume-down, stick. -1 for any other name.
int pad_button_by_name(const std::string& name);
