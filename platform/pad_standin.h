#pragma once

#include <SDL_keysym.h>

#include <initializer_list>
// The keyboard standing in for the pad when no joystick is attached (see the key map in
// platform/pad_keymap.h and README.md).

// Call once after SDL_Init and the game's own SDL_JoystickOpen(0). `game_keys` are keys the game
// reads from the keyboard itself: they always reach it as key events, mapped or not. With a
// joystick attached it does nothing but remember joystick 0 for pad_button_held. Without one it
// installs an SDL event filter that replaces each key event of the map by the joystick 0 button
// events (SDL_JOYBUTTONDOWN / SDL_JOYBUTTONUP, which = 0) it stands for, in order, and lets every
// other event through. Button events are queued only while SDL's event state for them is
// SDL_ENABLE, as SDL does for a real joystick. Installing the filter drops the events already
// queued (SDL_SetEventFilter does so). Calling it again does nothing.
void pad_standin_start(std::initializer_list<SDLKey> game_keys = {});

// Removes the filter (putting back any filter the game had before) and forgets the held keys.
void pad_standin_stop();

// True while the keyboard stands in for the pad.
bool pad_standin_active();

// For games that read button states rather than events: call once per frame where the game
// would call SDL_JoystickUpdate. With a joystick it is SDL_JoystickUpdate; with the stand-in it
// pumps SDL's events, so the key events reach the stand-in.
void pad_update();

// 1 while pad button `button` (0-18) is down, else 0: with a joystick SDL_JoystickGetButton of
// joystick 0 (as of the last pad_update), otherwise the stand-in's held state.
int pad_button_held(int button);
