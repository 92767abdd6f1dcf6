// The list of what a step wants to hear: cues in their order, up to its capacity.
#include <gtest/gtest.h>

#include "audio_cues.h"

namespace {

// FIX(zorikblast-cue-cap): beyond 64 cues in a step the rest are dropped and counted; the first
// 64 stay as they were recorded.
TEST(AudioCueList, KeepsTheFirst64CuesOfAStepAndCountsTheRestAsDropped) {
    AudioCues cues;
    for (int i = 0; i < 70; ++i)
        cues.play(i % 2 == 0 ? Sample::shoot00 : Sample::hit);
    cues.play_music(Music::ingame, kMusicForever);
    cues.halt_music();
    EXPECT_EQ(AudioCues::kCapacity, cues.size());
    EXPECT_EQ(8u, cues.dropped());
    EXPECT_EQ(32, cues.count(Sample::shoot00));
    EXPECT_EQ(32, cues.count(Sample::hit));
    EXPECT_EQ(0, cues.count(Music::ingame));
    EXPECT_EQ(0, cues.halts());
    EXPECT_EQ(static_cast<uint8_t>(Sample::shoot00), cues[62].id);
    EXPECT_EQ(static_cast<uint8_t>(Sample::hit), cues[63].id);
    // The next step starts from an empty list.
    cues.clear();
    cues.halt_music();
    EXPECT_EQ(1u, cues.size());
    EXPECT_EQ(1, cues.halts());
}

}  // namespace
