// The name entry: one event per frame, A saves, L + R quit, and only a qualifying score gets it.
#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdint>
#include <cstring>

#include "game_state.h"
#include "name_entry.h"
#include "platform/display.h"
#include "platform/pad_buttons.h"
#include "scripted_clock.h"
#include "scripted_drawing_test.h"
#include "tests/support/close_button.h"
#include "tests/support/files.h"
#include "tests/support/sanitizer.h"
#include "topten.h"
#include "world_builder.h"

namespace {

using namespace world_builder;

// The bytes the C library's allocator has handed out and not had back.
int64_t heap_in_use() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<int64_t>(info.uordblks + info.hblkhd);
}

class NameEntry : public ScriptedDrawingTest {
protected:
    void SetUp() override {
        ScriptedDrawingTest::SetUp();
        scores_set_defaults(score_table);
    }
};

TEST_F(NameEntry, TakesOneEventAFrame) {
    push_pad(kPadUp);
    push_pad(kPadUp);
    EXPECT_EQ(0, enter_name_step(screen));
    EXPECT_EQ('A', current_entry.name[0]);
    EXPECT_EQ(1, pending_events());
    EXPECT_EQ(0, enter_name_step(screen));
    EXPECT_EQ('B', current_entry.name[0]);
    EXPECT_EQ(0, enter_name_step(screen));  // nothing pending
}

TEST_F(NameEntry, LWithRAsksToQuitWithoutSaving) {
    push_pad(kPadL);
    push_pad(kPadR);
    EXPECT_EQ(0, enter_name_step(screen));
    EXPECT_EQ(-1, enter_name_step(screen));
    EXPECT_FALSE(file_exists("topten"));
}

TEST_F(NameEntry, AScoreThatDoesNotQualifyGetsNoEntry) {
    score = 100;
    EXPECT_EQ(0, enter_name(screen));
}

TEST_F(NameEntry, AQualifyingPlayTypesItsNameAndSavesIt) {
    score = 140;
    current_entry.score = 141;
    current_entry.kills = 3;
    scripted_clock::schedule(2, kPadUp);
    scripted_clock::schedule(4, kPadRight);
    scripted_clock::schedule(6, kPadDown);
    scripted_clock::schedule(8, kPadA);
    EXPECT_EQ(1, enter_name(screen));
    EXPECT_STREQ("AZ", score_table[0].name);
    EXPECT_EQ(140, score_table[0].score);
    // The entry showed the score before the deduction.
    char numbers[40];
    format_name_entry_numbers(numbers, sizeof numbers);
    EXPECT_STREQ("  3 141    0", numbers);
    EXPECT_STREQ("VESKO", score_table[1].name);
    EXPECT_EQ(static_cast<size_t>(kScoreFileSize), read_bytes("topten").size());
    // Outside the name band the picture stays.
    EXPECT_EQ(kScreenPictureColours[3], pixel_rgb(screen, 300, 20));
}

// FIX(corvanta-name-entry-sleeps): each pass that does not end the entry sleeps a millisecond.
TEST_F(NameEntry, EachPassThatGoesOnSleepsAMillisecond) {
    score = 140;
    push_pad(kPadUp);
    push_pad(kPadRight);
    push_pad(kPadA);  // one event a pass: the third pass saves
    EXPECT_EQ(1, enter_name(screen));
    EXPECT_EQ(2, scripted_clock::one_ms_sleeps());
    EXPECT_EQ(2u, scripted_clock::now());
}

// FIX(corvanta-topten2-reload-leak): while the picture's copy fails (onto a locked target), every
// frame loads it again and frees the one it replaces: fifty frames hold no more memory than one.
TEST_F(NameEntry, AFailingCopyLoadsThePictureAgainAndFreesTheOldOne) {
    if (kUnderAddressSanitizer)
        GTEST_SKIP() << "the sanitizer's allocator does not count what it holds for the C library";
    score = 140;
    SDL_Surface* target = world_builder::rgb_surface(320, 240, 0);
    ASSERT_EQ(0, SDL_LockSurface(target));
    scripted_clock::schedule(50, kPadA);
    const int64_t before = heap_in_use();
    EXPECT_EQ(1, enter_name(target));
    EXPECT_EQ(50u, scripted_clock::now());
    // Fifty pictures of 320 x 240 pixels of 24 bits left behind would hold 11 MB.
    EXPECT_LT(heap_in_use() - before, 2 << 20);
    SDL_UnlockSurface(target);
    SDL_FreeSurface(target);
}

// Closing the desktop window during the entry leaves as L + R does: the table's file stays as it
// was.
TEST_F(NameEntry, TheWindowsCloseButtonLeavesWithoutSaving) {
    const std::string before(kScoreFileSize, '\x07');
    write_file("topten", before);
    score = 140;
    screen = display_set_video_mode(320, 240, 24, 0);
    ASSERT_NE(nullptr, screen);
    push_pad(kPadUp);
    press_close_button();
    push_pad(kPadA);  // would save
    EXPECT_EXIT(enter_name(screen), testing::ExitedWithCode(0), "");
    EXPECT_EQ(before, read_file("topten"));
}

}  // namespace
