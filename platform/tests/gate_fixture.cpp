#include "gate_fixture.h"

#include <SDL_mixer.h>

#include <string>

#include "platform/load_gate.h"
#include "tests/support/allocation_peak.h"

void GateTest::SetUp() {
    ASSERT_EQ(0, SDL_Init(SDL_INIT_VIDEO)) << SDL_GetError();
}

void GateTest::TearDown() {
    // Every test frees what it loaded: the gate counts it all out.
    EXPECT_EQ(0u, gated_pictures_held());
    EXPECT_EQ(0u, gated_samples_held());
    if (mixer_open_)
        Mix_CloseAudio();
    SDL_Quit();
}

void GateTest::open_mixer(const MixerSpec& spec) {
    if (mixer_open_)
        Mix_CloseAudio();
    ASSERT_EQ(0, Mix_OpenAudio(spec.rate, spec.format, spec.channels, 1024)) << SDL_GetError();
    mixer_open_ = true;
}

void expect_peak_within(size_t peak, uint64_t bound, const std::string& what) {
    if (allocation_peak_measurable()) {
        EXPECT_LE(peak, bound) << what << " held " << peak << " bytes at its peak";
        // In the test's report (--gtest_output), for the figures of the gate's bounds.
        testing::Test::RecordProperty("heap_peak", std::to_string(peak));
    }
}
