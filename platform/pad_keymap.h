#pragma once
// The keyboard map that stands in for the pad on a desktop, and the pure logic that turns key
// presses and releases into pad button presses and releases. Nothing here talks to SDL at run
// time; only SDL's key codes are used.

#include <SDL_keysym.h>

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/pad_buttons.h"

// How a key reaches the pad: a direct key presses its button; an arrow key holds one stick
// direction, and the arrows held together decide which of the eight direction buttons is down;
// a chord key presses two buttons at once and releases them at once.
enum class KeyRoute : uint8_t { direct, arrow, chord };

struct PadKey {
    SDLKey key;
    uint8_t button;  // for an arrow: the straight direction it stands for (up, left, down, right)
    KeyRoute route;
    uint8_t chord_button = 0;  // for a chord: the second button, pressed right after `button`
};

// The whole map. Keys not listed stay keyboard keys, and so do the keys a game names when it starts
// the stand-in (see pad_standin_start).
inline constexpr std::array pad_key_map{
    PadKey{SDLK_UP, kPadUp, KeyRoute::arrow},
    PadKey{SDLK_LEFT, kPadLeft, KeyRoute::arrow},
    PadKey{SDLK_DOWN, kPadDown, KeyRoute::arrow},
    PadKey{SDLK_RIGHT, kPadRight, KeyRoute::arrow},
    PadKey{SDLK_KP8, kPadUp, KeyRoute::direct},
    PadKey{SDLK_KP7, kPadUpLeft, KeyRoute::direct},
    PadKey{SDLK_KP4, kPadLeft, KeyRoute::direct},
    PadKey{SDLK_KP1, kPadDownLeft, KeyRoute::direct},
    PadKey{SDLK_KP2, kPadDown, KeyRoute::direct},
    PadKey{SDLK_KP3, kPadDownRight, KeyRoute::direct},
    PadKey{SDLK_KP6, kPadRight, KeyRoute::direct},
    PadKey{SDLK_KP9, kPadUpRight, KeyRoute::direct},
    PadKey{SDLK_KP5, kPadStickPressed, KeyRoute::direct},
    PadKey{SDLK_RETURN, kPadStart, KeyRoute::direct},
    PadKey{SDLK_SPACE, kPadSelect, KeyRoute::direct},
    PadKey{SDLK_q, kPadL, KeyRoute::direct},
    PadKey{SDLK_w, kPadR, KeyRoute::direct},
    PadKey{SDLK_a, kPadA, KeyRoute::direct},
    PadKey{SDLK_b, kPadB, KeyRoute::direct},
    PadKey{SDLK_x, kPadX, KeyRoute::direct},
    PadKey{SDLK_y, kPadY, KeyRoute::direct},
    PadKey{SDLK_F7, kPadVolumeUp, KeyRoute::direct},
    PadKey{SDLK_F6, kPadVolumeDown, KeyRoute::direct},
    // The games that quit on L and R together quit at once: both land in the same poll, which
    // two keys pressed by hand a few milliseconds apart often miss.
    PadKey{SDLK_ESCAPE, kPadL, KeyRoute::chord, kPadR},
};

// The map's entry for a key, or nullptr when the key is not part of the map.
const PadKey* pad_key_lookup(SDLKey key);

struct PadButtonEvent {
    uint8_t button;
    bool pressed;
    bool operator==(const PadButtonEvent& other) const {
        return button == other.button && pressed == other.pressed;
    }
};

// At most two button events come from one key event: the release of the old direction and the
// press of the new one, or the two buttons of a chord.
struct PadButtonEvents {
    std::array<PadButtonEvent, 2> events{};
    std::size_t count = 0;
    void add(uint8_t button, bool pressed) { events[count++] = PadButtonEvent{button, pressed}; }
    const PadButtonEvent* begin() const { return events.data(); }
    const PadButtonEvent* end() const { return events.data() + count; }
};

// The eight-way stick made of the four arrow keys. Two arrows of different axes give the
// diagonal between them. Of two opposite arrows held together the one pressed later wins; when
// it is released the earlier one, still held, counts again.
class StickChord {
public:
    // `arrow` is the straight direction button of the arrow: kPadUp, kPadLeft, kPadDown or
    // kPadRight. Returns the release of the old direction button (if any) followed by the press
    // of the new one (if any); nothing when the resulting direction does not change.
    PadButtonEvents press(uint8_t arrow);
    PadButtonEvents release(uint8_t arrow);

    // The direction button now down, or -1 when the stick is centred.
    int direction() const;

private:
    struct Axis {
        bool low_held = false;    // up or left
        bool high_held = false;   // down or right
        bool high_later = false;  // with both held: the high one was pressed later
        int value() const;        // -1 low, 0 centred, 1 high
    };
    PadButtonEvents change(int old_direction);

    Axis vertical_;
    Axis horizontal_;
};

// The keyboard stand-in's state: which mapped keys are held, the stick, and which buttons are
// down. A button held by two keys at once (keypad 8 and the up arrow) is pressed once and
// released when the last of them is released, as a real button would be. A press of a key that
// is already held (key repeat) gives nothing.
class PadKeyTranslator {
public:
    // Puts the button events of the key event into `out` (replacing what it held). Returns false
    // when the key is not part of the map (the key stays a keyboard key).
    bool key_event(SDLKey key, bool pressed, PadButtonEvents& out);
    bool button_held(int button) const;
    void reset();

private:
    void button_event(uint8_t button, bool pressed, PadButtonEvents& out);

    std::array<bool, pad_key_map.size()> key_held_{};
    std::array<uint8_t, kPadButtonCount> button_holders_{};
    StickChord stick_;
};
