// SIGINT and SIGTERM: the handler writes the two lines and records the signal; the game's loops end
// the game with exit status 1, so nothing they were doing (a save among it) is cut off.
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <string>

#include "game_fixture.h"
#include "input.h"
#include "signals.h"
#include "tests/support/files.h"
#include "topten.h"

namespace {

// The handler writes the two lines before the game can look at the signal; the game ends where it
// asks.
TEST(SignalDeathTest, TermAndIntWriteTwoLinesAndEndWithStatusOneWhereTheGameAsks) {
    for (int number : {SIGTERM, SIGINT}) {
        EXPECT_EXIT(
            {
                install_signal_handlers();
                std::raise(number);
                std::fputs("went on\n", stderr);  // the handler itself ends nothing
                end_if_signalled();
                std::exit(0);
            },
            ::testing::ExitedWithCode(1),
            "^caught signal " + std::to_string(number) + "\nfrog halt\nwent on\n$");
    }
}

// A second signal before the game asks ends it at once; the lines are out.
TEST(SignalDeathTest, ASecondSignalBeforeTheGameAsksFindsTheLinesWritten) {
    for (int number : {SIGTERM, SIGINT}) {
        EXPECT_EXIT(
            {
                install_signal_handlers();
                std::raise(number);
                std::raise(number);
                end_if_signalled();
                std::exit(0);
            },
            ::testing::KilledBySignal(number),
            "^caught signal " + std::to_string(number) + "\nfrog halt\n$");
    }
}

TEST(SignalDeathTest, WithoutASignalNothingHappens) {
    EXPECT_EXIT(
        {
            install_signal_handlers();
            end_if_signalled();
            std::exit(7);
        },
        ::testing::ExitedWithCode(7), "^$");
}

class SignalGameDeathTest : public GameTest {};

// FIX(gribbleton-signal-record-only): a signal that comes during a save lets it finish; the game
// ends at its next wait. Before, the handler ended the game at once, where the save stood. The
// lines come from the handler, as the signal comes.
TEST_F(SignalGameDeathTest, ASaveUnderWayIsFinishedAndTheNextWaitEndsTheGame) {
    EXPECT_EXIT(
        {
            install_signal_handlers();
            load_scores();
            std::strcpy(current_entry.name, "SAVED");
            set_score_entry(1000, 2);
            std::raise(SIGTERM);  // as if it came in the middle of the save
            save_scores();
            wait_button();
            std::exit(0);
        },
        ::testing::ExitedWithCode(1), "^caught signal 15\nfrog halt\n$");
    const auto bytes = read_bytes("topten");
    ASSERT_EQ(static_cast<size_t>(kScoreFileSize), bytes.size());
    ScoreEntry table[kScoreEntries];
    scores_from_bytes(bytes.data(), table);
    EXPECT_STREQ("SAVED", table[0].name);
}

TEST(BannerDeathTest, NamesTheGame) {
    EXPECT_EXIT(
        {
            print_banner();
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "\nGribbleton 2x\n");
}

}  // namespace
