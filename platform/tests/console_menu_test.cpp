/*
 * Checks that a failed run_console_menu returns -1 and leaves the working directory unchanged.
 */
#include "platform/console_menu.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <string>

namespace {

std::string working_directory() {
    char buffer[PATH_MAX];
    return getcwd(buffer, sizeof buffer) != nullptr ? std::string(buffer) : std::string();
}

TEST(ConsoleMenu, ReturnsFailureAndStaysWhereItWasWithoutTheConsole) {
    if (access("/usr/gp2x", F_OK) == 0)
        GTEST_SKIP() << "this machine has a /usr/gp2x";
    const std::string before = working_directory();
    // An empty string means getcwd failed; two failures would compare equal below and prove
    // nothing.
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(-1, run_console_menu());
    EXPECT_EQ(before, working_directory());
}

}  // namespace
