// read_topten_file: a missing "topten" is made empty and read as a short file; one that cannot be
// made is not read, without a word.
#include "framework/topten_file.h"

#include <sys/stat.h>

#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/child.h"
#include "tests/support/files.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr int kSize = 4;
constexpr mode_t kMode = 0640;

TEST(ToptenFile, AMissingFileIsMadeEmptyAndReadAsShort) {
    TempDir dir(TempDir::Mode::enter);
    unsigned char bytes[kSize] = {7, 7, 7, 7};
    testing::internal::CaptureStderr();
    EXPECT_EQ(ToptenRead::short_file, read_topten_file("game", "topten", bytes, kSize, kMode));
    EXPECT_EQ("", testing::internal::GetCapturedStderr());
    EXPECT_TRUE(file_exists("topten"));
    EXPECT_EQ(0u, read_bytes("topten").size());
    const unsigned char untouched[kSize] = {7, 7, 7, 7};
    EXPECT_EQ(0, std::memcmp(untouched, bytes, kSize));
}

// FIX(topten-not-created): a missing file that cannot be made (a folder that may not be written)
// is not read, so the game's table stays as it was, and nothing is said; before, the failed create
// was passed over and the game took the file for a new, empty one.
TEST(ToptenFile, AMissingFileThatCannotBeMadeIsNotReadAndNothingIsSaid) {
    TempDir dir(TempDir::Mode::enter);
    ASSERT_EQ(0, chmod(dir.path().c_str(), 0555));
    const int status = run_in_child(
        [] {
            unsigned char bytes[kSize] = {7, 7, 7, 7};
            testing::internal::CaptureStderr();
            const ToptenRead read = read_topten_file("game", "topten", bytes, kSize, kMode);
            const std::string said = testing::internal::GetCapturedStderr();
            if (read != ToptenRead::unreadable)
                return 1;
            const unsigned char untouched[kSize] = {7, 7, 7, 7};
            if (std::memcmp(untouched, bytes, kSize) != 0)
                return 2;
            return said.empty() ? 0 : 3;
        },
        ChildRights::unprivileged);
    ASSERT_EQ(0, chmod(dir.path().c_str(), 0755));
    EXPECT_EQ(0, status) << "1: not unreadable, 2: bytes changed, 3: a line on standard error";
    EXPECT_FALSE(file_exists("topten"));
}

}  // namespace
