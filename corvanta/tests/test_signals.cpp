// SIGINT and SIGTERM: the handler writes the two lines and records the signal; the main program
// leaves through the menu path when it asks, so a save under way is finished first.
#include <csignal>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "game_state.h"
#include "signals.h"
#include "tests/support/files.h"
#include "tests/support/temp_dir.h"
#include "topten.h"
#include "waits.h"
#include "world_builder.h"

namespace {

class SignalTest : public WorldTest {};

// FIX(corvanta-signal-handler): the handler writes the two lines before the main program can look
// at the signal, and ends nothing: the main program leaves when it asks.
TEST_F(SignalTest, TheHandlerWritesTheTwoLinesAndTheMainProgramLeaves) {
    // The menu program is missing on this machine, so the way out ends with status 0.
    EXPECT_EXIT(
        {
            install_signal_handlers();
            std::raise(SIGTERM);
            std::fputs("went on\n", stderr);
            leave_if_signalled();
            std::exit(9);
        },
        testing::ExitedWithCode(0),
        "^caught signal 15\nyarr, going down with the ship\nwent on\n$");
    EXPECT_EXIT(
        {
            install_signal_handlers();
            std::raise(SIGINT);
            leave_if_signalled();
            std::exit(9);
        },
        testing::ExitedWithCode(0), "^caught signal 2\nyarr, going down with the ship\n$");
}

// A second signal before the main program asks ends the game at once; the lines are out.
TEST_F(SignalTest, ASecondSignalBeforeTheGameAsksFindsTheLinesWritten) {
    EXPECT_EXIT(
        {
            install_signal_handlers();
            std::raise(SIGTERM);
            std::raise(SIGTERM);
            leave_if_signalled();
            std::exit(9);
        },
        testing::KilledBySignal(SIGTERM), "^caught signal 15\nyarr, going down with the ship\n$");
}

TEST_F(SignalTest, WithoutASignalTheProgramGoesOn) {
    EXPECT_EXIT(
        {
            install_signal_handlers();
            leave_if_signalled();
            std::exit(9);
        },
        testing::ExitedWithCode(9), "^$");
}

TEST_F(SignalTest, EveryWaitLeavesThroughTheMenuPathWhenItSeesTheSignal) {
    for (auto wait : {+[] { wait_button(); }, +[] { pause_and_drain(1000); }}) {
        EXPECT_EXIT(
            {
                install_signal_handlers();
                std::raise(SIGTERM);
                wait();
                std::exit(9);
            },
            testing::ExitedWithCode(0), "caught signal 15\n");
    }
}

// A signal that comes during a save lets it finish: the table is whole, then the game leaves.
TEST_F(SignalTest, ASaveUnderWayIsFinishedBeforeTheGameLeaves) {
    TempDir dir(TempDir::Mode::enter);
    EXPECT_EXIT(
        {
            install_signal_handlers();
            std::strcpy(current_entry.name, "SAVED");
            score = 500;
            std::raise(SIGTERM);  // as if it came in the middle of the save
            save_scores();
            leave_if_signalled();
            std::exit(9);
        },
        testing::ExitedWithCode(0), "caught signal 15\n");
    const auto bytes = read_bytes("topten");
    ASSERT_EQ(static_cast<size_t>(kScoreFileSize), bytes.size());
    ScoreEntry table[kScoreEntries];
    scores_from_bytes(bytes.data(), table);
    EXPECT_STREQ("SAVED", table[0].name);
    EXPECT_EQ(500, table[0].score);
}

}  // namespace
