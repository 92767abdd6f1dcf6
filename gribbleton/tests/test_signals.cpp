#include <gtest/gtest.h>

#include <climits>
#include <csignal>
#include <cstring>

#include "signals.h"

namespace {

TEST(SignalLine, FormatsTheNumberByHand) {
    const struct {
        int number;
        const char* line;
    } cases[] = {{15, "caught signal 15\n"},
                 {2, "caught signal 2\n"},
                 {0, "caught signal 0\n"},
                 {-7, "caught signal -7\n"},
                 {INT_MIN, "caught signal -2147483648\n"}};
    for (const auto& c : cases) {
        char line[40];
        EXPECT_EQ(std::strlen(c.line), format_signal_line(c.number, line, sizeof line));
        EXPECT_STREQ(c.line, line);
    }
}

TEST(SignalLine, IsCutToTheBuffer) {
    char line[8];
    EXPECT_EQ(7u, format_signal_line(15, line, sizeof line));
    EXPECT_STREQ("caught ", line);
}

TEST(SignalDeathTest, TermAndIntEndWithStatusOneAndTwoLines) {
    for (int number : {SIGTERM, SIGINT}) {
        EXPECT_EXIT(
            {
                install_signal_handlers();
                std::raise(number);
            },
            ::testing::ExitedWithCode(1),
            "caught signal " + std::to_string(number) + "\nfrog halt\n");
    }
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
