/*
 * Simulated time moves only inside delay, which then pushes the pad events that have fallen due
 * into SDL's queue. Tests call install before schedule, since install empties the script. remove
 * hands the waits back to SDL's clock and drops what was not yet released.
 */
#include "scripted_clock.h"

#include <vector>

#include "framework/frame_pacer.h"
#include "game_state.h"
#include "platform/pad_button_event.h"

namespace scripted_clock {

namespace {

struct Scheduled {
    uint32_t at;
    int button;
    bool pressed;
};

uint32_t clock_now = 0;
int sleeps_of_one = 0;
std::vector<Scheduled> script;

void release_due() {
    // Due events go out in the order they were scheduled, not by time: one for 40 scheduled before
    // one for 10 goes first if a single delay passes both.
    for (auto it = script.begin(); it != script.end();) {
        if (it->at <= clock_now) {
            push_pad(it->button, it->pressed);
            it = script.erase(it);
        } else {
            ++it;
        }
    }
}

uint32_t ticks() {
    return clock_now;
}

void delay(uint32_t ms) {
    if (ms == 1)
        ++sleeps_of_one;
    clock_now += ms;
    release_due();
}

}  // namespace

void install() {
    clock_now = 0;
    sleeps_of_one = 0;
    script.clear();
    wait_clock = Clock{ticks, delay};
    frame_clock = Clock{ticks, delay};
    next_frame_ticks = 0;
}

void remove() {
    script.clear();
    wait_clock = sdl_clock();
    frame_clock = sdl_clock();
    next_frame_ticks = 0;
}

void schedule(uint32_t at, int button, bool pressed) {
    script.push_back(Scheduled{at, button, pressed});
}

uint32_t now() {
    return clock_now;
}

int one_ms_sleeps() {
    return sleeps_of_one;
}

}  // namespace scripted_clock

void push_pad(int button, bool pressed) {
    ASSERT_EQ(0, push_pad_button_event(button, pressed));
}

int pending_events() {
    // Peeking leaves the events queued; the count stops at 64.
    SDL_Event events[64];
    return SDL_PeepEvents(events, 64, SDL_PEEKEVENT, SDL_ALLEVENTS);
}
