// Each game's pacer, its own code on a simulated clock, against the model the frame benchmark
// prints its frame rate and busy share from (bench/runner/pacer_model.h). The simulated clock is
// this program's SDL_GetTicks and SDL_Delay: SDL_gfx's SDL_framerateDelay, which quindo calls,
// reads SDL's clock by those names, and they resolve to the program's own definitions before the
// library's. The other pacers read it through their seams (frame_clock, pondtrail's
// system_hooks) or are handed its time (RefreshPacer).
#include <SDL.h>
#include <SDL_framerate.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "bench/runner/frame_bench.h"
#include "bench/runner/pacer_model.h"
#include "corvanta/src/frame_period.h"
#include "framework/frame_pacer.h"
#include "gribbleton/src/frame_delays.h"
#include "platform/refresh_pacer.h"
#include "quindo/src/frames_per_second.h"
#include "system.h"  // pondtrail's: end_frame, frame_timer, kFrameMilliseconds
#include "timer.h"   // pondtrail's: system_hooks

namespace {

// The simulated time in microseconds, and the part of it the processor worked.
uint64_t now_us = 0;
uint64_t busy_us = 0;

constexpr uint64_t kUsPerMs = 1000;

}  // namespace

// SDL's clock, whole milliseconds of the simulated time, and its sleep, which moves the time by
// exactly what it was asked for and leaves the processor idle.
extern "C" Uint32 SDL_GetTicks(void) {
    return static_cast<Uint32>(now_us / kUsPerMs);
}

extern "C" void SDL_Delay(Uint32 ms) {
    now_us += ms * kUsPerMs;
}

namespace {

Clock simulated_clock() {
    return Clock{SDL_GetTicks, SDL_Delay};
}

// A frame's work: the time moves and the processor is busy.
void work(uint64_t cost_us) {
    now_us += cost_us;
    busy_us += cost_us;
}

// --- Each pacer as its game calls it, once per frame after the frame's work ---------------------

// gribbleton's and corvanta's frame loops: wait what frame_pace returns.
int32_t pace_period = 0;
void start_frame_pace(const FramePacing& pacing) {
    frame_clock = simulated_clock();
    next_frame_ticks = 0;
    pace_period = static_cast<int32_t>(pacing.period_ms);
}
void frame_pace_frame() {
    frame_clock.delay(frame_pace(pace_period));
}

// pondtrail: every frame ends with end_frame; the flip costs nothing here (the frame's work holds
// it).
int flip_at_once(SDL_Surface*) {
    return 0;
}
void start_end_frame(const FramePacing&) {
    system_hooks = SystemHooks{simulated_clock(), flip_at_once};
    frame_timer.start();
}
void end_frame_frame() {
    end_frame();
}

// quindo: SDL_gfx's manager as its start-up sets it, its delay once per frame.
FPSmanager frame_rate;
void start_framerate_delay(const FramePacing&) {
    SDL_initFramerate(&frame_rate);
    SDL_setFramerate(&frame_rate, kFramesPerSecond);
}
void framerate_delay_frame() {
    SDL_framerateDelay(&frame_rate);
}

// zorikblast: display_flip waits what the refresh pacer returns after each flip.
RefreshPacer refresh_pacer;
void start_refresh_pacer(const FramePacing&) {
    refresh_pacer = RefreshPacer();
}
void refresh_pacer_frame() {
    SDL_Delay(refresh_pacer.wait_after_flip(SDL_GetTicks()));
}

struct PacerRun {
    const char* name;
    FramePacing pacing;
    void (*start)(const FramePacing& pacing);
    void (*frame)();
};

// The games' own periods, so that a change of one reaches this test: frame_pace's in corvanta,
// and in gribbleton on its first level and after it.
const PacerRun kPacerRuns[] = {
    {"frame_pace, corvanta", {Pacer::frame_pace, kFramePeriod}, start_frame_pace, frame_pace_frame},
    {"frame_pace, gribbleton's first level",
     {Pacer::frame_pace, kFirstLevelFrameDelay},
     start_frame_pace,
     frame_pace_frame},
    {"frame_pace, gribbleton's later levels",
     {Pacer::frame_pace, kLevelFrameDelay},
     start_frame_pace,
     frame_pace_frame},
    {"pondtrail end_frame",
     {Pacer::end_frame, kFrameMilliseconds},
     start_end_frame,
     end_frame_frame},
    {"SDL_framerateDelay",
     {Pacer::framerate_delay, 1000.0 / kFramesPerSecond},
     start_framerate_delay,
     framerate_delay_frame},
    {"RefreshPacer",
     {Pacer::refresh_pacer, kRefreshPeriodMs},
     start_refresh_pacer,
     refresh_pacer_frame},
};

// The frame costs tried on each pacer, as parts of its period.
const double kCostsInPeriods[] = {0, 0.5, 0.9, 1, 1.5, 2};

// Frames run before the measured ones (the pacer settles), and measured.
constexpr int kSettleFrames = 20;
constexpr int kMeasuredFrames = 1200;
// The simulated time starts here: not on a whole millisecond, and far from the clock's start.
constexpr uint64_t kStartUs = 5'000'437;

// The pacers read a clock of whole milliseconds, so a wait may end up to 1 ms off the model's
// time; frame_pace waits once in two frames. The mean frame length is held to half a
// millisecond, the busy share to a point (a model off by a frame's wait in each period, say
// frame_pace's two frames a period for the others, misses both by far more).
constexpr double kFrameLengthToleranceMs = 0.5;
constexpr double kBusyTolerance = 0.01;

// Runs the pacer with frames of `cost_us` each; the measured steady rate and busy share.
PacedRate measure(const PacerRun& run, uint64_t cost_us) {
    now_us = kStartUs;
    busy_us = 0;
    run.start(run.pacing);
    for (int i = 0; i < kSettleFrames; ++i) {
        work(cost_us);
        run.frame();
    }
    const uint64_t start_us = now_us;
    const uint64_t start_busy_us = busy_us;
    for (int i = 0; i < kMeasuredFrames; ++i) {
        work(cost_us);
        run.frame();
    }
    const double elapsed_us = static_cast<double>(now_us - start_us);
    return PacedRate{kMeasuredFrames * 1e6 / elapsed_us,
                     static_cast<double>(busy_us - start_busy_us) / elapsed_us};
}

class PacerModel : public testing::Test {
protected:
    void SetUp() override {
        saved_frame_clock = frame_clock;
        saved_hooks = system_hooks;
    }
    void TearDown() override {
        frame_clock = saved_frame_clock;
        system_hooks = saved_hooks;
    }
    Clock saved_frame_clock{};
    SystemHooks saved_hooks{};
};

// The seam the table below stands on: SDL_gfx's manager reads and sleeps on this program's clock.
TEST_F(PacerModel, SdlGfxsFrameRateManagerRunsOnTheSimulatedClock) {
    now_us = 123'456'700;
    busy_us = 0;
    start_framerate_delay(FramePacing{});
    EXPECT_EQ(123'456u, frame_rate.baseticks);
    SDL_framerateDelay(&frame_rate);
    // The first frame is due a sixtieth of a second after the start, in whole milliseconds.
    EXPECT_EQ(123'456u + 16, SDL_GetTicks());
    EXPECT_EQ(0u, busy_us);
}

TEST_F(PacerModel, EachPacerRunsAtTheRateAndBusyShareItsModelGives) {
    for (const PacerRun& run : kPacerRuns) {
        for (double part : kCostsInPeriods) {
            const double cost_ms = part * run.pacing.period_ms;
            const auto cost_us = static_cast<uint64_t>(cost_ms * kUsPerMs + 0.5);
            SCOPED_TRACE(std::string(run.name) + ", frames of " + std::to_string(cost_ms) + " ms");
            const PacedRate model = paced_rate(run.pacing, cost_us / 1000.0);
            const PacedRate measured = measure(run, cost_us);
            EXPECT_NEAR(1000 / model.frames_per_second, 1000 / measured.frames_per_second,
                        kFrameLengthToleranceMs)
                << model.frames_per_second << " frames/s modelled, " << measured.frames_per_second
                << " measured";
            EXPECT_NEAR(model.busy, measured.busy, kBusyTolerance);
        }
    }
}

}  // namespace
