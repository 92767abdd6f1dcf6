#pragma once

#include <SDL_keysym.h>

#include <initializer_list>
// The keyboard standing in for the pad (see the key map in platform/pad_keymap.h and README.md).
// It stays on beside a real joystick: both drive pad 0, so a gamepad of another layout never
// leaves the keyboard dead.

// Call once after SDL_Init and the game's own SDL_JoystickOpen(0). `game_keys` are keys the game
// reads from the keyboard itself: they always reach it as key events, mapped or not. Joins SDL's
// event filter (platform/event_chain.h) with a link that replaces each key event of the map by
// the joystick 0 button events (SDL_JOYBUTTONDOWN / SDL_JOYBUTTONUP, which = 0) it stands for, in
// order, and lets every other event through, a real joystick's as they are. Button events are
// queued only while SDL's event state for them is SDL_ENABLE, as SDL does for a real joystick.
// With a joystick attached it also keeps joystick 0 for pad_button_held. Calling it again does
// nothing.
void pad_standin_start(std::initializer_list<SDLKey> game_keys = {});

// Leaves the event filter (putting back any filter the game had before), forgets the held keys
// and closes the stand-in's hold on joystick 0.
void pad_standin_stop();

// True while the keyboard stands in for the pad (from pad_standin_start to pad_standin_stop).
bool pad_standin_active();

// For games that read button states rather than events: call once per frame where the game
// would call SDL_JoystickUpdate. Pumps SDL's events, so the key events reach the stand-in, and
// with a joystick attached brings its states up to date (SDL_JoystickUpdate).
void pad_update();

// 1 while pad button `button` (0-18) is down, else 0: down on joystick 0 (SDL_JoystickGetButton,
// as of the last pad_update) or held on the keyboard.
int pad_button_held(int button);
