// The joystick 0 button event that a press or release of the pad arrives as. The keyboard
// stand-in queues it for a mapped key; benchmarks, bots and tests queue it to press a button as
// the pad would.
#pragma once

#include <SDL.h>

// SDL_JOYBUTTONDOWN or SDL_JOYBUTTONUP of joystick 0 for pad button `button` (0-18), with the
// matching state; every other field zero.
SDL_Event pad_button_event(int button, bool pressed);

// Queues pad_button_event(button, pressed) at the end of SDL's event queue, past any event
// filter. Returns SDL_PushEvent's result: 0 when the event was queued.
int push_pad_button_event(int button, bool pressed);
