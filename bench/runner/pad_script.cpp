/*
 * Turns a script's text into button events, one line at a time, and stops at the first bad line. A
 * line is cut at '#', split into words and then checked for word count, frame, order, button and
 * state before its event is kept.
 */
#include "bench/runner/pad_script.h"

#include <cstddef>
#include <sstream>

#include "platform/pad_buttons.h"

namespace {

struct ButtonName {
    const char* name;
    int button;
};

constexpr ButtonName kButtonNames[] = {
    {"up", kPadUp},
    {"up-left", kPadUpLeft},
    {"left", kPadLeft},
    {"down-left", kPadDownLeft},
    {"down", kPadDown},
    {"down-right", kPadDownRight},
    {"right", kPadRight},
    {"up-right", kPadUpRight},
    {"start", kPadStart},
    {"select", kPadSelect},
    {"l", kPadL},
    {"r", kPadR},
    {"a", kPadA},
    {"b", kPadB},
    {"x", kPadX},
    {"y", kPadY},
    {"volume-up", kPadVolumeUp},
    {"volume-down", kPadVolumeDown},
    {"stick", kPadStickPressed},
};

constexpr int kFirstScriptFrame = 2;

// Parses a whole decimal number without sign; false for anything else.
bool parse_frame(const std::string& word, int& frame) {
    // Nine digits at most keep the sum below within a 32-bit int: 999999999 fits, while 9999999999
    // would overflow it.
    if (word.empty() || word.size() > 9)
        return false;
    int value = 0;
    for (char c : word) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    frame = value;
    return true;
}

// The result is built afresh, so it holds the message alone: events read before the bad line are
// dropped and `ok` stays false.
PadScript failed(int line_number, const std::string& message) {
    PadScript script;
    script.error = "line " + std::to_string(line_number) + ": " + message;
    return script;
}

}  // namespace

int pad_button_by_name(const std::string& name) {
    for (const ButtonName& entry : kButtonNames) {
        if (name == entry.name)
            return entry.button;
    }
    // The parser takes any negative value as an unknown name, so no button in the table may have
    // one.
    return -1;
}

PadScript parse_pad_script(const std::string& text) {
    PadScript script;
    std::istringstream lines(text);
    std::string line;
    int line_number = 0;
    // Equal frames pass the order check, so several buttons can change before one frame: 5, 5, 7
    // is accepted, 7 then 5 is refused.
    int last_frame = kFirstScriptFrame;
    while (std::getline(lines, line)) {
        // Blank and comment lines count too, so a message gives the line's place in the text as
        // written.
        ++line_number;
        const std::size_t comment = line.find('#');
        if (comment != std::string::npos)
            line.erase(comment);
        std::istringstream words(line);
        std::string frame_word;
        if (!(words >> frame_word))
            continue;  // blank or comment only
        std::string button_word;
        std::string state_word;
        std::string extra;
        // A fourth word makes the last read succeed, so "2 a down up" is refused just as "2 a" is.
        if (!(words >> button_word >> state_word) || (words >> extra))
            return failed(line_number, "expected \"FRAME BUTTON down|up\"");
        PadScriptEvent event;
        if (!parse_frame(frame_word, event.frame))
            return failed(line_number, "\"" + frame_word + "\" is not a frame number");
        if (event.frame < kFirstScriptFrame)
            return failed(line_number, "frames start at 2 (frame 1 sees no input)");
        if (event.frame < last_frame)
            return failed(line_number, "frame " + frame_word + " comes after frame " +
                                           std::to_string(last_frame));
        event.button = pad_button_by_name(button_word);
        if (event.button < 0)
            return failed(line_number, "unknown button \"" + button_word + "\"");
        if (state_word == "down") {
            event.pressed = true;
        } else if (state_word == "up") {
            event.pressed = false;
        } else {
            return failed(line_number, "\"" + state_word + "\" is neither down nor up");
        }
        last_frame = event.frame;
        script.events.push_back(event);
    }
    // Reached only when no line failed; a text without events is ok too, with an empty list.
    script.ok = true;
    return script;
}
