#include "bench/runner/all_in.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct AllInCase {
    const char* name;
    FramePacing pacing;
    int64_t frame;
    int64_t flip;
    double sound_per_ms;
    // Expected, worked out by hand from the pacer's frame length L(c) and c = (frame + flip +
    // sound_per_ms x L(c)) / 200 000 per ms.
    double cost_ms;
    double sound;
    double frames_per_second;
    double busy;
};

const AllInCase kCases[] = {
    // 5.5 M: 27.5 ms; frame_pace's two frames take 55 + 27.5 ms.
    {"silent frame_pace frames",
     {Pacer::frame_pace, 55},
     5'000'000,
     500'000,
     0,
     27.5,
     0,
     2000 / 82.5,
     55 / 82.5},
    // 16.5 ms of work and the sound of a whole 33 ms frame, 330 K: 18.15 ms, the frame lasts 33.
    {"end_frame's frames shorter than its period",
     {Pacer::end_frame, 33},
     3'000'000,
     300'000,
     10'000,
     18.15,
     330'000,
     1000 / 33.0,
     18.15 / 33},
    // c = 27.5 + 0.1 x (55 + c) / 2, so c = 30.25 / 0.95; the frame lasts (55 + c) / 2.
    {"frame_pace's frames with sound",
     {Pacer::frame_pace, 55},
     5'000'000,
     500'000,
     20'000,
     30.25 / 0.95,
     20'000 * (55 + 30.25 / 0.95) / 2,
     2000 / (55 + 30.25 / 0.95),
     2 * (30.25 / 0.95) / (55 + 30.25 / 0.95)},
    // Longer than the period, so the frame lasts c = 20 + 0.1 c: 20 / 0.9 ms, nothing waits.
    {"refresh pacer's frames slower than the refresh",
     {Pacer::refresh_pacer, 1000.0 / 60},
     3'000'000,
     1'000'000,
     20'000,
     20 / 0.9,
     20'000 * 20 / 0.9,
     45,
     1},
    {"nothing in any frame", {Pacer::framerate_delay, 1000.0 / 60}, 0, 0, 0, 0, 0, 60, 0},
    // Sound alone fills the processor.
    {"sound that fills the processor",
     {Pacer::frame_pace, 55},
     100,
     100,
     200'000,
     INFINITY,
     INFINITY,
     0,
     1},
};

TEST(AllIn, TheFramesCostHoldsTheSoundOfItsLengthAndThePacerGivesItsRateAndBusyShare) {
    for (const AllInCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const AllInFrame frame = all_in_frame(c.pacing, c.frame, c.flip, c.sound_per_ms);
        if (std::isinf(c.cost_ms)) {
            EXPECT_TRUE(std::isinf(frame.cost_ms));
        } else {
            EXPECT_NEAR(c.cost_ms, frame.cost_ms, 1e-6);
            EXPECT_NEAR(c.sound, frame.sound, 1e-3);
        }
        EXPECT_NEAR(c.frames_per_second, frame.paced.frames_per_second, 1e-6);
        EXPECT_NEAR(c.busy, frame.paced.busy, 1e-9);
    }
}

// The processor's busy share is the frame's own work and flip at the frame rate, and the sound
// thread's steady share besides, however the frame's length comes out.
TEST(AllIn, TheBusyShareIsTheFramesWorkAtItsRateAndTheSoundThreadsShare) {
    for (const Pacer pacer :
         {Pacer::frame_pace, Pacer::end_frame, Pacer::framerate_delay, Pacer::refresh_pacer}) {
        const FramePacing pacing{pacer, 40};
        for (const int64_t own : {1'000'000, 4'000'000, 7'000'000, 12'000'000}) {
            const double sound_per_ms = 15'000;
            const AllInFrame frame = all_in_frame(pacing, own, 0, sound_per_ms);
            const double busy =
                own * frame.paced.frames_per_second / 1000 / kHandheldInstructionsPerMs +
                sound_per_ms / kHandheldInstructionsPerMs;
            EXPECT_NEAR(std::fmin(busy, 1.0), frame.paced.busy, 1e-9) << own;
        }
    }
}

}  // namespace
