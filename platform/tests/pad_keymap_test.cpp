/*
 * Plays sequences of key presses and releases into a PadKeyTranslator and compares the pad button
 * events that come out, in order. The table covers each mapped key alone, then the cases where
 * keys interact: repeats, two keys on one button, Escape as two buttons, and arrows that combine
 * into one stick direction. The remaining tests cover keys outside the map, the held state and the
 * map's lookup. The translator remembers which keys are down, so every test starts with a new one.
 */
#include "platform/pad_keymap.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

// GoogleTest prints the events of a failed comparison with this.
void PrintTo(const PadButtonEvent& event, std::ostream* out) {
    *out << (event.pressed ? "down " : "up ") << int(event.button);
}

namespace {

struct KeyStep {
    SDLKey key;
    bool pressed;
};

KeyStep down(SDLKey key) {
    return {key, true};
}
KeyStep up(SDLKey key) {
    return {key, false};
}

// Buttons 0 to 7 are the stick's directions, counterclockwise from up: 0 up, 1 up-left, 2 left, 3
// down-left, 4 down, 5 down-right, 6 right, 7 up-right. The other buttons follow from 8.
PadButtonEvent pressed(uint8_t button) {
    return {button, true};
}
PadButtonEvent released(uint8_t button) {
    return {button, false};
}

struct KeySequenceCase {
    // Also becomes the test's name in GoogleTest, which takes only letters, digits and underscores
    // there.
    std::string name;
    std::vector<KeyStep> keys;
    // The arrows act as one stick with one direction at a time, so a change releases the old
    // button before it presses the new one. Up then right gives 0 down, 0 up, 7 down; letting go
    // of up gives 7 up, 6 down.
    std::vector<PadButtonEvent> buttons;
};

std::vector<PadButtonEvent> translate(PadKeyTranslator& translator,
                                      const std::vector<KeyStep>& keys) {
    std::vector<PadButtonEvent> result;
    for (const KeyStep& step : keys) {
        // Each key gets a fresh list, because one key can give no event (a repeat), one, or
        // several (Escape gives two).
        PadButtonEvents events;
        EXPECT_TRUE(translator.key_event(step.key, step.pressed, events))
            << "key " << int(step.key) << " should belong to the map";
        result.insert(result.end(), events.begin(), events.end());
    }
    return result;
}

void PrintTo(const KeySequenceCase& sequence, std::ostream* out) {
    *out << sequence.name;
}

// A button goes down with the first key that holds it and up with the last. With up held, keypad 9
// presses 7; the right arrow then moves the stick to 7 as well, which only releases 0. Letting go
// of keypad 9 gives nothing, since the stick still holds 7, and releasing up gives 7 up, 6 down.
class KeySequence : public testing::TestWithParam<KeySequenceCase> {};

TEST_P(KeySequence, GivesTheButtonEvents) {
    PadKeyTranslator translator;
    // Compares the whole list, so an extra event or a wrong order fails as surely as a missing
    // one. Opposite arrows show why order matters: left then right gives 2 down, 2 up, 6 down, and
    // letting go of right brings 2 back because left is still held.
    EXPECT_EQ(GetParam().buttons, translate(translator, GetParam().keys));
}

// The README's key map, written out key by key.
const KeySequenceCase sequences[] = {
    {"Return_is_START", {down(SDLK_RETURN), up(SDLK_RETURN)}, {pressed(8), released(8)}},
    {"Space_is_SELECT", {down(SDLK_SPACE), up(SDLK_SPACE)}, {pressed(9), released(9)}},
    {"q_is_L", {down(SDLK_q), up(SDLK_q)}, {pressed(10), released(10)}},
    {"w_is_R", {down(SDLK_w), up(SDLK_w)}, {pressed(11), released(11)}},
    {"a_is_A", {down(SDLK_a), up(SDLK_a)}, {pressed(12), released(12)}},
    {"b_is_B", {down(SDLK_b), up(SDLK_b)}, {pressed(13), released(13)}},
    {"x_is_X", {down(SDLK_x), up(SDLK_x)}, {pressed(14), released(14)}},
    {"y_is_Y", {down(SDLK_y), up(SDLK_y)}, {pressed(15), released(15)}},
    {"F7_is_volume_up", {down(SDLK_F7), up(SDLK_F7)}, {pressed(16), released(16)}},
    {"F6_is_volume_down", {down(SDLK_F6), up(SDLK_F6)}, {pressed(17), released(17)}},
    {"keypad_5_is_stick_pressed", {down(SDLK_KP5), up(SDLK_KP5)}, {pressed(18), released(18)}},
    {"Escape_is_L_and_R_together",
     {down(SDLK_ESCAPE), up(SDLK_ESCAPE)},
     {pressed(10), pressed(11), released(10), released(11)}},
    {"Escape_repeat_presses_once",
     {down(SDLK_ESCAPE), down(SDLK_ESCAPE), up(SDLK_ESCAPE)},
     {pressed(10), pressed(11), released(10), released(11)}},
    {"Escape_beside_a_held_q_leaves_L_to_q",
     {down(SDLK_q), down(SDLK_ESCAPE), up(SDLK_ESCAPE), up(SDLK_q)},
     {pressed(10), pressed(11), released(11), released(10)}},
    {"w_released_while_Escape_holds_R",
     {down(SDLK_ESCAPE), down(SDLK_w), up(SDLK_w), up(SDLK_ESCAPE)},
     {pressed(10), pressed(11), released(10), released(11)}},
    {"keypad_8_is_up", {down(SDLK_KP8), up(SDLK_KP8)}, {pressed(0), released(0)}},
    {"keypad_7_is_up_left", {down(SDLK_KP7), up(SDLK_KP7)}, {pressed(1), released(1)}},
    {"keypad_4_is_left", {down(SDLK_KP4), up(SDLK_KP4)}, {pressed(2), released(2)}},
    {"keypad_1_is_down_left", {down(SDLK_KP1), up(SDLK_KP1)}, {pressed(3), released(3)}},
    {"keypad_2_is_down", {down(SDLK_KP2), up(SDLK_KP2)}, {pressed(4), released(4)}},
    {"keypad_3_is_down_right", {down(SDLK_KP3), up(SDLK_KP3)}, {pressed(5), released(5)}},
    {"keypad_6_is_right", {down(SDLK_KP6), up(SDLK_KP6)}, {pressed(6), released(6)}},
    {"keypad_9_is_up_right", {down(SDLK_KP9), up(SDLK_KP9)}, {pressed(7), released(7)}},
    {"arrow_up", {down(SDLK_UP), up(SDLK_UP)}, {pressed(0), released(0)}},
    {"arrow_left", {down(SDLK_LEFT), up(SDLK_LEFT)}, {pressed(2), released(2)}},
    {"arrow_down", {down(SDLK_DOWN), up(SDLK_DOWN)}, {pressed(4), released(4)}},
    {"arrow_right", {down(SDLK_RIGHT), up(SDLK_RIGHT)}, {pressed(6), released(6)}},
    {"up_then_right_gives_up_right_then_right",
     {down(SDLK_UP), down(SDLK_RIGHT), up(SDLK_UP), up(SDLK_RIGHT)},
     {pressed(0), released(0), pressed(7), released(7), pressed(6), released(6)}},
    {"right_then_up_releasing_right_first",
     {down(SDLK_RIGHT), down(SDLK_UP), up(SDLK_RIGHT), up(SDLK_UP)},
     {pressed(6), released(6), pressed(7), released(7), pressed(0), released(0)}},
    {"up_left", {down(SDLK_LEFT), down(SDLK_UP)}, {pressed(2), released(2), pressed(1)}},
    {"down_left", {down(SDLK_DOWN), down(SDLK_LEFT)}, {pressed(4), released(4), pressed(3)}},
    {"down_right", {down(SDLK_DOWN), down(SDLK_RIGHT)}, {pressed(4), released(4), pressed(5)}},
    {"later_of_opposite_arrows_wins_and_earlier_returns",
     {down(SDLK_LEFT), down(SDLK_RIGHT), up(SDLK_RIGHT), up(SDLK_LEFT)},
     {pressed(2), released(2), pressed(6), released(6), pressed(2), released(2)}},
    {"down_then_up_up_wins",
     {down(SDLK_DOWN), down(SDLK_UP), up(SDLK_UP)},
     {pressed(4), released(4), pressed(0), released(0), pressed(4)}},
    {"right_then_left_left_wins_and_stays",
     {down(SDLK_RIGHT), down(SDLK_LEFT), up(SDLK_RIGHT)},
     {pressed(6), released(6), pressed(2)}},
    {"releasing_the_earlier_opposite_arrow_keeps_the_direction",
     {down(SDLK_UP), down(SDLK_DOWN), up(SDLK_UP), up(SDLK_DOWN)},
     {pressed(0), released(0), pressed(4), released(4)}},
    {"opposite_arrows_with_a_diagonal",
     {down(SDLK_UP), down(SDLK_LEFT), down(SDLK_RIGHT), up(SDLK_RIGHT)},
     {pressed(0), released(0), pressed(1), released(1), pressed(7), released(7), pressed(1)}},
    {"three_arrows_back_to_centre",
     {down(SDLK_UP), down(SDLK_DOWN), down(SDLK_LEFT), up(SDLK_LEFT), up(SDLK_DOWN), up(SDLK_UP)},
     {pressed(0), released(0), pressed(4), released(4), pressed(3), released(3), pressed(4),
      released(4), pressed(0), released(0)}},
    {"key_repeat_presses_once",
     {down(SDLK_RETURN), down(SDLK_RETURN), down(SDLK_RETURN), up(SDLK_RETURN)},
     {pressed(8), released(8)}},
    {"arrow_repeat_presses_once",
     {down(SDLK_UP), down(SDLK_UP), down(SDLK_RIGHT), down(SDLK_RIGHT)},
     {pressed(0), released(0), pressed(7)}},
    {"release_without_press_gives_nothing", {up(SDLK_a), up(SDLK_LEFT)}, {}},
    {"two_keys_on_one_button_press_it_once",
     {down(SDLK_KP8), down(SDLK_UP), up(SDLK_KP8), up(SDLK_UP)},
     {pressed(0), released(0)}},
    {"keypad_direction_beside_the_stick",
     {down(SDLK_UP), down(SDLK_KP9), down(SDLK_RIGHT), up(SDLK_KP9), up(SDLK_UP)},
     {pressed(0), pressed(7), released(0), released(7), pressed(6)}},
    {"buttons_interleave",
     {down(SDLK_a), down(SDLK_LEFT), up(SDLK_a), down(SDLK_x), up(SDLK_LEFT), up(SDLK_x)},
     {pressed(12), pressed(2), released(12), pressed(14), released(2), released(14)}},
};

INSTANTIATE_TEST_SUITE_P(PadKeyTranslator, KeySequence, testing::ValuesIn(sequences),
                         [](const testing::TestParamInfo<KeySequenceCase>& info) {
                             // Names each test after its sequence instead of its position, so a
                             // failure says which rule broke.
                             return info.param.name;
                         });

TEST(PadKeyTranslator, LeavesKeysOutsideTheMapAlone) {
    PadKeyTranslator translator;
    // Both the press and the release must be turned down, or the caller would lose half of a key
    // that it handles itself.
    for (SDLKey key : {SDLK_f, SDLK_r, SDLK_z, SDLK_TAB, SDLK_LSHIFT, SDLK_KP0, SDLK_F5}) {
        for (bool pressed : {true, false}) {
            PadButtonEvents events;
            EXPECT_FALSE(translator.key_event(key, pressed, events)) << "key " << int(key);
            // A refused key must leave the list empty as well, not just return false.
            EXPECT_EQ(0u, events.count);
        }
    }
    EXPECT_EQ(nullptr, pad_key_lookup(SDLK_f));
    EXPECT_EQ(nullptr, pad_key_lookup(SDLK_r));
}

TEST(PadKeyTranslator, HeldButtonsFollowTheStick) {
    PadKeyTranslator translator;
    // One list serves for all the calls, since this test looks at the held state and not at the
    // events.
    PadButtonEvents ignored;
    translator.key_event(SDLK_UP, true, ignored);
    translator.key_event(SDLK_RIGHT, true, ignored);
    translator.key_event(SDLK_b, true, ignored);
    // Goes through every button to show what is not held: up and right are both down, yet 0 and 6
    // are free because the stick has moved to 7. Button 13 is the b key.
    for (int button = 0; button < kPadButtonCount; ++button) {
        EXPECT_EQ(button == 7 || button == 13, translator.button_held(button)) << button;
    }
    // With up released the right arrow alone remains, so the stick falls back from 7 to 6.
    translator.key_event(SDLK_UP, false, ignored);
    EXPECT_TRUE(translator.button_held(6));
    EXPECT_FALSE(translator.button_held(7));
    // Numbers just outside the range on either side count as not held and need no check by the
    // caller.
    EXPECT_FALSE(translator.button_held(-1));
    EXPECT_FALSE(translator.button_held(kPadButtonCount));
    // The right arrow and b have not been released at this point, so reset has to forget keys that
    // are still down.
    translator.reset();
    EXPECT_FALSE(translator.button_held(6));
    EXPECT_FALSE(translator.button_held(13));
}

TEST(PadKeyMap, EachKeyAppearsOnce) {
    for (std::size_t i = 0; i < pad_key_map.size(); ++i) {
        // The lookup is compared by address, not by content. If a key stood in two entries, the
        // lookup could return only one of them and the other index would fail.
        EXPECT_EQ(&pad_key_map[i], pad_key_lookup(pad_key_map[i].key)) << "entry " << i;
    }
}

}  // namespace
