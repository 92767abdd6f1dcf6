// Events for the platform's tests: SDL's dummy video driver delivers no keyboard or window
// events, so the tests hand them to SDL's event filter the way SDL 1.2 does while it pumps.
#pragma once

#include <SDL.h>

#include <string>
#include <vector>

// Filters `event` through SDL's current filter and queues it when the filter returns 1.
void deliver(SDL_Event event);

// A key press or release of `sym`, delivered.
void key(SDLKey sym, bool pressed);

// The window's close button, delivered.
void close_window();

// The queue, drained, one word per event: "down 7", "up 0" (joystick 0's buttons), "key f",
// "keyup f", "quit", or "type N" for any other event.
std::vector<std::string> drain_queue();

using Events = std::vector<std::string>;

// Whether the program runs on the SDL 1.2 compatibility library over SDL 2 (the classic library
// reports version 1.2.15).
bool on_compat_library();
