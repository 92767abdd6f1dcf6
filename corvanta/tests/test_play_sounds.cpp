// What play sounds like: the help tune over the music, the music halted by the pause.
#include <SDL_mixer.h>

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/sound_table.h"
#include "game_state.h"
#include "input.h"
#include "platform/load_gate.h"
#include "platform/pad_buttons.h"
#include "scripted_clock.h"
#include "scripted_drawing_test.h"
#include "sound_bank.h"
#include "tests/support/files.h"
#include "tests/support/wav.h"
#include "world.h"
#include "world_builder.h"

namespace {

using namespace world_builder;

// A mono, signed 16-bit WAV of a second of square wave.
std::string second_of_sound() {
    std::vector<uint16_t> samples(22050);
    // The wave flips every 20 samples between 0x1000 and 0xF000, which are 4096 and -4096 as
    // signed 16-bit values.
    for (uint32_t i = 0; i < samples.size(); ++i)
        samples[i] = (i / 20) % 2 ? 0x1000 : 0xF000;
    return mono_pcm_wav(16, 22050, samples);
}

class PlaySounds : public ScriptedDrawingTest {
protected:
    void SetUp() override {
        ScriptedDrawingTest::SetUp();
        // The "#" line gives the number of slots and must come first: the bank ignores "w" lines
        // before it.
        std::string list = "#:6\n";
        for (int i = 0; i < 6; ++i) {
            write_file("wav/s" + std::to_string(i) + ".wav", second_of_sound());
            list += "w:s" + std::to_string(i) + "\n";
        }
        // The list has to exist before sound_open, which ends the program when it is missing.
        write_file("wav/racket.elf", list);
        sound_open();
        make_still_sea(10);
        make_fish(2, 600, 500);
        make_predators(1, 100, 100);
        make_islands({});
    }
    void TearDown() override {
        // The channels stop before their samples are freed, and the samples are freed while the
        // mixer is still open.
        Mix_HaltChannel(-1);
        for (int i = 0; i < sound_count; ++i)
            free_gated_sample(sound_slots[i]);
        sound_shutdown();
        ScriptedDrawingTest::TearDown();
    }
};

TEST_F(PlaySounds, RPlaysTheAttractTuneOnceOverTheMusic) {
    sound_loop(kSlotMusic);
    push_pad(kPadR);
    scripted_clock::schedule(10, kPadStart);
    scripted_clock::schedule(600, kPadStart);
    scripted_clock::schedule(1200, kPadStart);
    EXPECT_EQ(0, game_input());
    // Each slot plays on the channel of its own number, so both can sound at once. The waits run
    // on the scripted clock, so little of the tune's real second has passed by now.
    EXPECT_EQ(1, Mix_Playing(kSlotMusic));
    EXPECT_EQ(1, Mix_Playing(kSlotAttract));
}

TEST_F(PlaySounds, APauseHaltsTheMusicAndTheEndOfItStartsItAgain) {
    sound_loop(kSlotMusic);
    push_pad(kPadL);
    game_input();
    EXPECT_EQ(0, Mix_Playing(kSlotMusic));
    // A ends the pause that L began, and the music must return by that way too.
    push_pad(kPadA);
    game_input();
    EXPECT_EQ(1, Mix_Playing(kSlotMusic));
}

}  // namespace
