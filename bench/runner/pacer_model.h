// How each game's pacer lets its frames go on the handheld, in the steady state: from what one
// frame costs the processor (its work, flip and sound, in milliseconds), the frames a second and
// the share of the processor that is busy. Each model follows its pacer's code; the pacers' own
// functions, run on a simulated clock, are held to it (bench/tests/pacer_model_test.cpp).
#pragma once

enum class Pacer {
    // framework/frame_pacer.h (gribbleton, corvanta): a deadline that moves only when a call finds
    // it passed. A frame that waited ends at the deadline, so the next one finds it passed, sets
    // a new one a period later and goes on without waiting: two frames take the period and one
    // frame's cost.
    frame_pace,
    // pondtrail's end_frame: sleeps 1 ms at a time until its timer shows the period since the
    // end of the previous frame's wait.
    end_frame,
    // SDL_gfx's SDL_framerateDelay (quindo): frame k of a run is due k periods after the run's
    // start; a frame that comes late waits nothing and starts a new run from its own time.
    framerate_delay,
    // platform/refresh_pacer.h behind display_flip (zorikblast): each flip's refresh ends a period
    // after the previous one; a late flip waits nothing and counts afresh from its own time.
    refresh_pacer,
};

struct FramePacing {
    Pacer pacer = Pacer::frame_pace;
    double period_ms = 0;
};

struct PacedRate {
    double frames_per_second = 0;
    double busy = 0;  // the processor's busy share, 0 to 1
};

// The steady frames a second and busy share of frames that each cost `cost_ms` of the processor.
// frame_pace: 2 / (P + c) while c < P, else 1 / c. The others wait out the rest of the period
// after each frame: 1 / max(P, c). Busy: c times the frames a second.
PacedRate paced_rate(const FramePacing& pacing, double cost_ms);

// How long a frame that costs nothing lasts: the pacer's shortest frame (P / 2 for frame_pace,
// P for the others).
double shortest_frame_ms(const FramePacing& pacing);
