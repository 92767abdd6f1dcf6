// Directions as the digits of a numeric keypad, the form in which the games store a facing or a
// heading: 8 up, 9 up-right, 6 right, 3 down-right, 2 down, 1 down-left, 4 left, 7 up-left, and
// 5, the middle key, for a thing that stays in place.
#pragma once

#include <cstdint>

enum KeypadDirection : int16_t {
    kKeypadDownLeft = 1,
    kKeypadDown = 2,
    kKeypadDownRight = 3,
    kKeypadLeft = 4,
    kKeypadCentre = 5,
    kKeypadRight = 6,
    kKeypadUpLeft = 7,
    kKeypadUp = 8,
    kKeypadUpRight = 9,
};

// The left column of the keypad (1, 4, 7), the right column (3, 6, 9), the top row (7, 8, 9) and
// the bottom row (1, 2, 3). Any other value points nowhere.
constexpr bool keypad_leftward(int dir) {
    return dir == kKeypadDownLeft || dir == kKeypadLeft || dir == kKeypadUpLeft;
}
constexpr bool keypad_rightward(int dir) {
    return dir == kKeypadDownRight || dir == kKeypadRight || dir == kKeypadUpRight;
}
constexpr bool keypad_upward(int dir) {
    return dir == kKeypadUpLeft || dir == kKeypadUp || dir == kKeypadUpRight;
}
constexpr bool keypad_downward(int dir) {
    return dir == kKeypadDownLeft || dir == kKeypadDown || dir == kKeypadDownRight;
}

// The step of a direction on screen, -1, 0 or 1 along each axis (y grows downward).
constexpr int keypad_dx(int dir) {
    return keypad_rightward(dir) ? 1 : keypad_leftward(dir) ? -1 : 0;
}
constexpr int keypad_dy(int dir) {
    return keypad_downward(dir) ? 1 : keypad_upward(dir) ? -1 : 0;
}
