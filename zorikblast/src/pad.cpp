/*
 * Routes button reads through one replaceable source, by default the platform's pad. Call
 * pad_refresh before read_pad, which otherwise sees the states of the previous update.
 */
#include "pad.h"

#include "platform/pad_standin.h"

namespace {

class PlatformPad : public PadSource {
public:
    void update() override { pad_update(); }
    int held(int button) override { return pad_button_held(button); }
};

PlatformPad platform_pad;
PadSource* pad_source = &platform_pad;

}  // namespace

void set_pad_source(PadSource* source) {
    // The pointer is kept but not owned, so the source must outlive its use here.
    pad_source = source != nullptr ? source : &platform_pad;
}

void pad_refresh() {
    pad_source->update();
}

int keys(int n) {
    return pad_source->held(n) & 0xff;
}

Pad read_pad() {
    Pad pad;
    for (int button = 0; button < kPadButtonCount; ++button)
        pad.held[button] = static_cast<uint8_t>(keys(button));
    return pad;
}

Pad pad_with(std::initializer_list<int> buttons) {
    Pad pad;
    for (int button : buttons) {
        // Buttons outside the range are ignored.
        if (button >= 0 && button < kPadButtonCount)
            pad.held[button] = 1;
    }
    return pad;
}
