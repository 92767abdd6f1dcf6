#include <gtest/gtest.h>

#include <cstring>

#include "assets.h"
#include "buttons.h"
#include "game.h"
#include "high_scores.h"
#include "name_entry.h"
#include "system.h"
#include "test_support.h"

namespace {

class PondtrailNameEntryTest : public ::testing::Test {
protected:
    void SetUp() override {
        make_test_assets();
        clear_buttons();
    }
    void TearDown() override {
        clear_buttons();
        free_test_assets();
        std::memset(high_scores, 0, sizeof high_scores);
        score = 0;
    }
    // One frame with exactly these buttons held; `any` as the last event left it.
    static void frame(NameEntry& entry, std::initializer_list<int> held, uint8_t any) {
        for (uint8_t& flag : button_held)
            flag = 0;
        for (int b : held)
            button_held[b] = 1;
        any_button = any;
        entry.update();
    }
};

TEST_F(PondtrailNameEntryTest, BStillHeldFromTheGameIsNotTakenUntilARelease) {
    NameEntry entry;
    frame(entry, {kPadB}, 1);
    EXPECT_EQ(entry.length, 0);
    frame(entry, {}, 0);
    frame(entry, {kPadB}, 1);
    EXPECT_EQ(entry.length, 1);
    EXPECT_STREQ(entry.name, "!");
}

TEST_F(PondtrailNameEntryTest, NameHoldsAtMost15Characters) {
    NameEntry entry;
    for (int i = 0; i < 16; ++i) {
        frame(entry, {}, 0);
        frame(entry, {kPadB}, 1);
    }
    EXPECT_EQ(entry.length, 15);
    EXPECT_EQ(std::strlen(entry.name), 15u);
    EXPECT_EQ(entry.name[15], '\0');
}

TEST_F(PondtrailNameEntryTest, YDeletesTheLastCharacterAndDoesNothingOnAnEmptyName) {
    NameEntry entry;
    frame(entry, {kPadY}, 0);
    EXPECT_EQ(entry.length, 0);
    EXPECT_EQ(entry.latch, 0);  // nothing taken, so a B in the next frame still acts
    frame(entry, {kPadB}, 1);
    EXPECT_STREQ(entry.name, "!");
    frame(entry, {kPadB}, 1);  // held on: latched
    EXPECT_STREQ(entry.name, "!");
    frame(entry, {}, 0);
    frame(entry, {kPadRight}, 1);
    frame(entry, {kPadB}, 1);
    EXPECT_STREQ(entry.name, "!\"");
    frame(entry, {kPadY}, 1);  // latched by that B
    EXPECT_EQ(entry.length, 2);
    frame(entry, {}, 0);
    frame(entry, {kPadY}, 1);
    EXPECT_STREQ(entry.name, "!");
    EXPECT_EQ(entry.length, 1);
}

TEST_F(PondtrailNameEntryTest, YAndBInOneFrameOnlyDelete) {
    NameEntry entry;
    frame(entry, {kPadB}, 0);
    frame(entry, {}, 0);
    frame(entry, {kPadB, kPadY}, 0);
    EXPECT_EQ(entry.length, 0);
}

TEST_F(PondtrailNameEntryTest, StartEndsOnlyANonEmptyName) {
    NameEntry entry;
    button_held[kPadStart] = 1;
    EXPECT_FALSE(entry.finished());
    frame(entry, {kPadB}, 0);
    button_held[kPadStart] = 1;
    EXPECT_TRUE(entry.finished());
}

TEST_F(PondtrailNameEntryTest, HeldRightMovesAtOnceThenEvery8FramesAndStopsAtZ) {
    NameEntry entry;
    std::vector<int> moves;
    for (int f = 1; f <= 30; ++f) {
        const int before = entry.cursor;
        frame(entry, {kPadRight}, 1);
        if (entry.cursor != before)
            moves.push_back(f);
    }
    EXPECT_EQ(moves, (std::vector<int>{1, 9, 17, 25}));
    for (int f = 0; f < 8 * 60; ++f)
        frame(entry, {kPadRight}, 1);
    EXPECT_EQ(entry.cursor, 57);
}

TEST_F(PondtrailNameEntryTest, GridMovesStayInsideTheFourRows) {
    struct Case {
        int from;
        int button;
        int to;
    };
    const Case cases[] = {
        {43, kPadDown, 43},  {44, kPadDown, 44}, {42, kPadDown, 57}, {0, kPadDown, 15},
        {14, kPadUp, 14},    {15, kPadUp, 0},    {0, kPadLeft, 0},   {57, kPadRight, 57},
        {56, kPadRight, 57}, {15, kPadLeft, 14},
    };
    for (const Case& c : cases) {
        NameEntry entry;
        entry.cursor = c.from;
        frame(entry, {c.button}, 1);
        EXPECT_EQ(entry.cursor, c.to) << "from " << c.from << " button " << c.button;
    }
}

TEST_F(PondtrailNameEntryTest, OneMovePerFrameInTheOrderLeftRightUpDown) {
    NameEntry entry;
    entry.cursor = 20;
    frame(entry, {kPadLeft, kPadDown}, 1);
    EXPECT_EQ(entry.cursor, 19);
}

TEST_F(PondtrailNameEntryTest, BInTheFrameOfAMoveAppendsTheCharacterHighlightedBeforeIt) {
    NameEntry entry;
    frame(entry, {}, 0);
    frame(entry, {kPadRight, kPadB}, 1);
    EXPECT_EQ(entry.cursor, 1);
    EXPECT_STREQ(entry.name, "!");
}

TEST_F(PondtrailNameEntryTest, DrawHighlightsTheCursorWithTheSecondFont) {
    NameEntry entry;
    entry.cursor = 16;  // '1', row 1, column 1: centred at (55, 170)
    SDL_FillRect(screen, nullptr, 0);
    entry.draw();
    const SDL_Color one = glyph_colour('1' - 33, kFont2Blue);
    const SDL_Color zero = glyph_colour('0' - 33, kFont1Blue);
    EXPECT_EQ(screen_pixel(51, 166), screen_colour(one.r, one.g, one.b));
    EXPECT_EQ(screen_pixel(31, 166), screen_colour(zero.r, zero.g, zero.b));
    // 'Z' (57) is the last: row 3, column 12 at (275, 190).
    const SDL_Color z = glyph_colour('Z' - 33, kFont1Blue);
    EXPECT_EQ(screen_pixel(271, 186), screen_colour(z.r, z.g, z.b));
}

TEST_F(PondtrailNameEntryTest, ScorePlaceIsBelowEqualScoresAndZeroNeverEnters) {
    for (int k = 0; k < kScoreCount; ++k)
        high_scores[k].score = 1000 - 100 * k;  // 1000 .. 100
    EXPECT_EQ(score_place(1001), 0);
    EXPECT_EQ(score_place(1000), 1);
    EXPECT_EQ(score_place(101), 9);
    EXPECT_EQ(score_place(100), -1);
    std::memset(high_scores, 0, sizeof high_scores);
    EXPECT_EQ(score_place(0), -1);
    EXPECT_EQ(score_place(1), 0);
}

class PondtrailEnterNameTest : public PondtrailNameEntryTest {
protected:
    void SetUp() override {
        PondtrailNameEntryTest::SetUp();
        FakeSystem::install();
    }
    void TearDown() override {
        FakeSystem::uninstall();
        PondtrailNameEntryTest::TearDown();
    }
    ScratchDirectory scratch_;
};

TEST_F(PondtrailEnterNameTest, ScoreBelowTheTableReturnsAtOnceWithoutAFrame) {
    for (int k = 0; k < kScoreCount; ++k)
        high_scores[k].score = 500;
    score = 500;
    EXPECT_EQ(enter_name(), 0);
    EXPECT_EQ(FakeSystem::flips, 0u);
    EXPECT_EQ(file_size(kScoreFileName), -1);
    score = 0;
    std::memset(high_scores, 0, sizeof high_scores);
    EXPECT_EQ(enter_name(), 0);
}

TEST_F(PondtrailEnterNameTest, EnteredNameIsInsertedShiftedAndSaved) {
    for (int k = 0; k < kScoreCount; ++k) {
        high_scores[k].name[0] = static_cast<char>('A' + k);
        high_scores[k].score = 1000 - 100 * k;
    }
    score = 800;  // equal to entry 2: placed below it, at 3
    // The B that ended the game is still held at the start; it is released, then each button is
    // pressed for one frame, 9 frames apart so that the cursor's repeat timer has run out:
    // DOWN, DOWN, RIGHT, RIGHT (cursor 32, 'A'), B, RIGHT (33, 'B'), B, and START.
    FakeSystem::script = {{2, kPadB, false}};
    uint32_t flip = 3;
    for (int button : {kPadDown, kPadDown, kPadRight, kPadRight, kPadB, kPadRight, kPadB}) {
        FakeSystem::script.push_back({flip, button, true});
        FakeSystem::script.push_back({flip + 1, button, false});
        flip += 9;
    }
    FakeSystem::script.push_back({flip, kPadStart, true});
    push_button(kPadB, true);
    poll_buttons();
    EXPECT_EQ(enter_name(), 1);
    EXPECT_EQ(FakeSystem::flips, flip);
    EXPECT_STREQ(high_scores[3].name, "AB");
    EXPECT_EQ(high_scores[3].score, 800);
    EXPECT_STREQ(high_scores[2].name, "C");
    EXPECT_STREQ(high_scores[4].name, "D");
    EXPECT_EQ(high_scores[4].score, 700);
    EXPECT_STREQ(high_scores[9].name, "I");  // the old last entry "J" is gone
    EXPECT_EQ(high_scores[9].score, 200);

    const std::vector<uint8_t> bytes = file_bytes(kScoreFileName);
    ASSERT_EQ(bytes.size(), 200u);
    EXPECT_EQ(std::memcmp(bytes.data() + 60, "AB\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 16), 0);
    EXPECT_EQ(bytes[76] | (bytes[77] << 8), 800);
}

TEST_F(PondtrailEnterNameTest, FirstScoreWithoutAFileBecomesEntryZero) {
    load_scores();
    score = 100;
    FakeSystem::script = {{1, kPadB, true}, {2, kPadStart, true}};
    EXPECT_EQ(enter_name(), 1);
    EXPECT_STREQ(high_scores[0].name, "!");
    EXPECT_EQ(high_scores[0].score, 100);
    EXPECT_EQ(file_size(kScoreFileName), 200);
}

}  // namespace
