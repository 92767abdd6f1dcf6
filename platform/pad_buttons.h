#pragma once

// Button numbers of the handheld's pad, which SDL presents as joystick 0.
enum PadButton : int {
    pad_up = 0,
    pad_up_left = 1,
    pad_left = 2,
    pad_down_left = 3,
    pad_down = 4,
    pad_down_right = 5,
    pad_right = 6,
    pad_up_right = 7,
    pad_start = 8,
    pad_select = 9,
    pad_l = 10,
    pad_r = 11,
    pad_a = 12,
    pad_b = 13,
    pad_x = 14,
    pad_y = 15,
    pad_volume_up = 16,
    pad_volume_down = 17,
    pad_stick_pressed = 18,
    pad_button_count = 19
};
