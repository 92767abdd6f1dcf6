/*
 * Checks the trimming of silence and the placing of parts at start times on made-up mono tones of
 * 1000 frames a second, so that a frame count reads directly as milliseconds.
 */
#include <gtest/gtest.h>

#include "source_error.h"
#include "speech_timing.h"

namespace assetc {
namespace {

// The lead-in is exactly zero but the tail is 0.001, so trimming has to take very quiet samples as
// silence too, not only zeros.
Sound tone_between(double silent_before, double loud, double silent_after) {
    Sound s;
    s.format = AudioFormat{1000, 16, 1};
    s.samples.assign(size_t(silent_before * 1000), 0.0);
    s.samples.resize(s.samples.size() + size_t(loud * 1000), 0.5);
    s.samples.resize(s.samples.size() + size_t(silent_after * 1000), 0.001);
    return s;
}

TEST(SpeechTiming, TrimKeepsTheVoiceAndAFewMillisecondsAroundIt) {
    const Sound trimmed = trim_silence(tone_between(0.2, 0.1, 0.4));
    // 5 ms before, 100 ms of voice, 30 ms after, at 1000 frames a second.
    EXPECT_EQ(135u, trimmed.frames());
    EXPECT_EQ(0.0, trimmed.samples.front());
    EXPECT_EQ(0.5, trimmed.samples[5]);
    EXPECT_TRUE(trim_silence(tone_between(0.1, 0, 0.1)).samples.empty());
}

TEST(SpeechTiming, PartsStartAtTheirTimes) {
    const Sound a = tone_between(0, 0.1, 0);
    const Sound placed = place_at({a, a, a}, {0, 1, 2});
    // The last part starts at 2 s, frame 2000, and lasts 100 frames, so the result has 2100, with
    // zeros in the gaps.
    EXPECT_EQ(2100u, placed.frames());
    EXPECT_EQ(0.5, placed.samples[0]);
    EXPECT_EQ(0.0, placed.samples[500]);
    EXPECT_EQ(0.5, placed.samples[1000]);
    EXPECT_EQ(0.5, placed.samples[2099]);
    EXPECT_THROW(place_at({a}, {0, 1}), ValueError);
    EXPECT_THROW(place_at({a}, {-1}), ValueError);
}

TEST(SpeechTiming, StartTimesAreParsedStrictly) {
    EXPECT_EQ((std::vector<double>{0, 1, 2.5}), parse_start_times("0,1,2.5"));
    EXPECT_THROW(parse_start_times("0,,1"), ValueError);
    EXPECT_THROW(parse_start_times("0,x"), ValueError);
}

}  // namespace
}  // namespace assetc
