#pragma once

// Button numbers of the handheld's pad, which SDL presents as joystick 0.
enum PadButton : int {
    kPadUp = 0,
    kPadUpLeft = 1,
    kPadLeft = 2,
    kPadDownLeft = 3,
    kPadDown = 4,
    kPadDownRight = 5,
    kPadRight = 6,
    kPadUpRight = 7,
    kPadStart = 8,
    kPadSelect = 9,
    kPadL = 10,
    kPadR = 11,
    kPadA = 12,
    kPadB = 13,
    kPadX = 14,
    kPadY = 15,
    kPadVolumeUp = 16,
    kPadVolumeDown = 17,
    kPadStickPressed = 18,
    kPadButtonCount = 19
};
