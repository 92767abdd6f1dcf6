// SIGINT and SIGTERM: the handler writes its two lines and raises the flag; the main program
// leaves through the menu path when it sees it.
#include <csignal>
#include <string>

#include <gtest/gtest.h>

#include "signals.h"
#include "waits.h"
#include "world_builder.h"

namespace {

TEST(SignalLine, IsFormattedWithoutTheLibrary) {
    struct Case {
        int number;
        const char* line;
    };
    const Case cases[] = {{15, "caught signal 15\n"},
                          {2, "caught signal 2\n"},
                          {0, "caught signal 0\n"},
                          {-7, "caught signal -7\n"}};
    for (const Case& c : cases) {
        char line[40];
        const size_t length = format_signal_line(c.number, line, sizeof line);
        EXPECT_EQ(std::string(c.line), std::string(line, length));
    }
    char tiny[6];
    EXPECT_EQ(5u, format_signal_line(15, tiny, sizeof tiny));
    EXPECT_EQ(std::string("caugh"), tiny);
}

class SignalTest : public WorldTest {};

TEST_F(SignalTest, TheHandlerWritesTwoLinesAndOnlyRaisesTheFlag) {
    install_signal_handlers();
    testing::internal::CaptureStderr();
    std::raise(SIGTERM);
    // A second signal only writes the lines again.
    std::raise(SIGINT);
    const std::string err = testing::internal::GetCapturedStderr();
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGINT, SIG_DFL);
    EXPECT_EQ(
        "caught signal 15\nyarr, going down with the ship\n"
        "caught signal 2\nyarr, going down with the ship\n",
        err);
    EXPECT_EQ(SIGINT, signal_caught);
}

TEST_F(SignalTest, WithoutASignalTheProgramGoesOn) {
    leave_if_signalled();
    SUCCEED();
}

TEST_F(SignalTest, TheMainProgramLeavesThroughTheMenuPathWhenItSeesTheFlag) {
    // The menu program is missing on this machine, so the way out ends with status 0.
    signal_caught = SIGTERM;
    EXPECT_EXIT(leave_if_signalled(), testing::ExitedWithCode(0), "");
    EXPECT_EXIT(wait_button(), testing::ExitedWithCode(0), "");
    EXPECT_EXIT(pause_and_drain(1000), testing::ExitedWithCode(0), "");
}

}  // namespace
