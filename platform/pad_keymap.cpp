/*
 * Turns key changes into pad button changes in three layers: the map lookup tells what a key
 * stands for, StickChord folds the held arrows into one direction, and PadKeyTranslator counts how
 * many keys hold a button. A key event first passes the translator's held-key check, then goes by
 * its route. Direct keys, chords and stick changes all end in button_event, where the counts
 * decide whether a change comes out.
 */
#include "platform/pad_keymap.h"

const PadKey* pad_key_lookup(SDLKey key) {
    for (const PadKey& entry : pad_key_map) {
        if (entry.key == key)
            return &entry;
    }
    return nullptr;
}

int StickChord::Axis::value() const {
    if (low_held && high_held)
        return high_later ? 1 : -1;
    if (low_held)
        return -1;
    if (high_held)
        return 1;
    return 0;
}

int StickChord::direction() const {
    // Indexed by vertical + 1 (up, centre, down) and horizontal + 1 (left, centre, right).
    static constexpr int buttons[3][3] = {
        {kPadUpLeft, kPadUp, kPadUpRight},
        {kPadLeft, -1, kPadRight},
        {kPadDownLeft, kPadDown, kPadDownRight},
    };
    // Up and right held give -1 and 1, so buttons[0][2], kPadUpRight.
    return buttons[vertical_.value() + 1][horizontal_.value() + 1];
}

PadButtonEvents StickChord::change(int old_direction) {
    PadButtonEvents out;
    // The caller must take old_direction before it changes an axis, or the two would always match
    // here.
    const int new_direction = direction();
    if (new_direction == old_direction)
        return out;
    if (old_direction >= 0)
        out.add(static_cast<uint8_t>(old_direction), false);
    if (new_direction >= 0)
        out.add(static_cast<uint8_t>(new_direction), true);
    return out;
}

PadButtonEvents StickChord::press(uint8_t arrow) {
    const int old_direction = direction();
    switch (arrow) {
    case kPadUp:
        vertical_.low_held = true;
        vertical_.high_later = false;
        break;
    case kPadDown:
        vertical_.high_held = true;
        vertical_.high_later = true;
        break;
    case kPadLeft:
        horizontal_.low_held = true;
        horizontal_.high_later = false;
        break;
    case kPadRight:
        horizontal_.high_held = true;
        horizontal_.high_later = true;
        break;
    default: break;
    }
    return change(old_direction);
}

PadButtonEvents StickChord::release(uint8_t arrow) {
    const int old_direction = direction();
    switch (arrow) {
    // high_later can stay as it is: it counts only with both arrows held, and the press that
    // brings that about sets it anew.
    case kPadUp: vertical_.low_held = false; break;
    case kPadDown: vertical_.high_held = false; break;
    case kPadLeft: horizontal_.low_held = false; break;
    case kPadRight: horizontal_.high_held = false; break;
    default: break;
    }
    return change(old_direction);
}

bool PadKeyTranslator::key_event(SDLKey key, bool pressed, PadButtonEvents& out) {
    out = PadButtonEvents();
    const PadKey* entry = pad_key_lookup(key);
    if (entry == nullptr)
        return false;
    // The lookup returns a pointer into pad_key_map itself, so its distance from the start is the
    // key's slot.
    bool& held = key_held_[static_cast<std::size_t>(entry - pad_key_map.data())];
    // A press of a held key is a repeat, a release of a key not held one whose press came before
    // the stand-in started: neither changes a button.
    if (held == pressed)
        return true;
    held = pressed;
    if (entry->route == KeyRoute::direct) {
        button_event(entry->button, pressed, out);
        return true;
    }
    if (entry->route == KeyRoute::chord) {
        button_event(entry->button, pressed, out);
        button_event(entry->chord_button, pressed, out);
        return true;
    }
    // Stick changes are counted like keys: with keypad 8 held, the up arrow takes kPadUp from 1 to
    // 2 holders and gives no event.
    const PadButtonEvents stick =
        pressed ? stick_.press(entry->button) : stick_.release(entry->button);
    for (const PadButtonEvent& event : stick)
        button_event(event.button, event.pressed, out);
    return true;
}

void PadKeyTranslator::button_event(uint8_t button, bool pressed, PadButtonEvents& out) {
    uint8_t& holders = button_holders_[button];
    if (pressed) {
        if (holders++ == 0)
            out.add(button, true);
    } else if (holders > 0) {
        if (--holders == 0)
            out.add(button, false);
    }
}

bool PadKeyTranslator::button_held(int button) const {
    if (button < 0 || button >= kPadButtonCount)
        return false;
    return button_holders_[static_cast<std::size_t>(button)] > 0;
}

void PadKeyTranslator::reset() {
    *this = PadKeyTranslator();
}
