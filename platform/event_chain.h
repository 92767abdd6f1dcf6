#pragma once
// SDL 1.2 has one event filter. The platform's pieces that watch or replace events (the pad's
// keyboard stand-in, the display's watch for the window's close button) share it as links of
// one chain, so each works whichever starts first and either can stop without the other.
//
// An event SDL filters goes through the links in the order they joined, then through the filter
// the game had set before the chain took SDL's filter; the first that returns 0 drops it. Events
// a link queues itself (SDL_PushEvent filters nothing) should pass the links after it and the
// game's filter first: event_chain_passes_after.
//
// A game that sets a filter of its own does so before the platform's pieces start.

#include <SDL.h>

// A link: returns 0 to drop the event, 1 to hand it on.
using EventChainLink = int (*)(const SDL_Event* event);

// Adds `link` at the end of the chain, unless it is there already, and makes the chain SDL's
// filter. The events already queued are taken out and put back through the new link, in order,
// so on both SDL libraries they are kept and the link sees them as if it had been there when
// they came (the classic library's SDL_SetEventFilter would drop them, the compatibility
// library's keeps them unfiltered).
void event_chain_join(EventChainLink link);

// Takes `link` out of the chain. When the last link leaves, the game's own filter (or none) is
// SDL's filter again; the events already queued stay queued.
void event_chain_leave(EventChainLink link);

// Whether `event` passes the links after `link` and the game's filter.
bool event_chain_passes_after(EventChainLink link, const SDL_Event* event);
