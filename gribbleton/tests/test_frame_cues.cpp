// The frame's cues: what the world update asks for is started and painted by perform, in order.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <vector>

#include "frame_cues.h"
#include "framework/sound_table.h"
#include "world_test_support.h"

namespace {

// A sample bank of silent samples in slots 0 to 19 on the dummy audio driver, so a test can see
// which slots a step starts (Mix_Playing of the slot's channel).
class SilentSoundBank {
public:
    static constexpr int kSlots = 20;
    SilentSoundBank() {
        EXPECT_EQ(0, SDL_InitSubSystem(SDL_INIT_AUDIO));
        EXPECT_EQ(0, Mix_OpenAudio(22050, AUDIO_U8, 1, 512)) << Mix_GetError();
        Mix_AllocateChannels(kSlots);
        sound_slots = static_cast<Mix_Chunk**>(std::calloc(kSlots + 1, sizeof(Mix_Chunk*)));
        for (int k = 0; k < kSlots; ++k)
            sound_slots[k] = Mix_QuickLoad_RAW(silence_, sizeof silence_);
        sound_count = kSlots;
        sound_enabled = 1;
    }
    ~SilentSoundBank() {
        Mix_HaltChannel(-1);
        for (int k = 0; k < kSlots; ++k)
            Mix_FreeChunk(sound_slots[k]);
        std::free(sound_slots);
        sound_slots = nullptr;
        sound_count = 0;
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    // Slots whose channel is playing, in order.
    static std::vector<int> playing() {
        std::vector<int> list;
        for (int k = 0; k < kSlots; ++k)
            if (Mix_Playing(k))
                list.push_back(k);
        return list;
    }

private:
    Uint8 silence_[44100] = {};  // two seconds of 8-bit silence: still playing when the test looks
};

// Painting updates the display, so the cues are performed on a screen of the dummy video driver.
class FrameCuesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(0, SDL_InitSubSystem(SDL_INIT_VIDEO));
        surface_ = SDL_SetVideoMode(320, 240, 8, SDL_SWSURFACE);
        ASSERT_NE(nullptr, surface_);
        SDL_FillRect(surface_, nullptr, 7);
    }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    uint8_t pixel(int x, int y) const {
        return static_cast<const uint8_t*>(surface_->pixels)[y * surface_->pitch + x];
    }
    SDL_Surface* surface_ = nullptr;
};

TEST_F(FrameCuesTest, PerformStartsTheSamplesAndPaintsTheScreenThenForgetsThem) {
    SilentSoundBank bank;
    FrameCues cues;
    cues.sound(16);
    cues.paint(0);
    cues.sound(18);
    EXPECT_EQ(
        (std::vector<FrameCue>{
            {FrameCue::Kind::sound, 16}, {FrameCue::Kind::paint, 0}, {FrameCue::Kind::sound, 18}}),
        cues.list());
    EXPECT_TRUE(SilentSoundBank::playing().empty());  // recording plays nothing
    EXPECT_EQ(7, pixel(0, 0));

    cues.perform(surface_);
    EXPECT_EQ((std::vector<int>{16, 18}), SilentSoundBank::playing());
    EXPECT_EQ(0, pixel(0, 0));
    EXPECT_EQ(0, pixel(319, 239));
    EXPECT_TRUE(cues.list().empty());

    Mix_HaltChannel(-1);
    cues.perform(surface_);  // nothing is performed twice
    EXPECT_TRUE(SilentSoundBank::playing().empty());
}

TEST_F(FrameCuesTest, PaintsInTheOrderRecorded) {
    FrameCues cues;
    cues.paint(3);
    cues.paint(9);
    cues.perform(surface_);
    EXPECT_EQ(9, pixel(100, 100));
    cues.paint(9);
    cues.paint(3);
    cues.perform(surface_);
    EXPECT_EQ(3, pixel(100, 100));
}

}  // namespace
