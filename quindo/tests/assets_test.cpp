// Loading the game's data: a file that does not load ends the game with one line naming it and
// the reason, and nothing else on standard error.
#include <gtest/gtest.h>

#include <string>

#include "assets.h"
#include "tests/support/files.h"
#include "tests/support/temp_dir.h"

namespace {

// A 2x2 red picture, as a PNG of its own.
const std::string kPng(
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00"
    "\x02\x08\x02\x00\x00\x00\xfd\xd4\x9a\x73\x00\x00\x00\x10\x49\x44\x41\x54\x78\x9c\x63\xf8\xcf"
    "\xc0\x00\x44\x0c\x10\x0a\x00\x1f\xee\x03\xfd\x8b\x5f\x14\xd4\x00\x00\x00\x00\x49\x45\x4e\x44"
    "\xae\x42\x60\x82",
    73);

class QuindoAssetsDeathTest : public testing::Test {
protected:
    TempDir dir_{TempDir::Mode::enter};
};

TEST_F(QuindoAssetsDeathTest, AMissingPictureIsNamedWithItsReason) {
    EXPECT_EXIT(load_picture_or_exit("quindo/bg.png"), testing::ExitedWithCode(1),
                "^quindo: cannot load quindo/bg.png: Couldn't open quindo/bg.png\n$");
}

// FIX(quindo-one-line-per-picture): libpng's own line joins the game's (before, it stood on a
// line of its own above it); the gate now finds this damage before libpng and says so there.
TEST_F(QuindoAssetsDeathTest, ADamagedPngIsOneLineWithWhatLibpngSays) {
    std::string damaged = kPng;
    damaged[29] = '\x00';  // the header's checksum
    write_file("damaged.png", damaged);
    EXPECT_EXIT(load_picture_or_exit("damaged.png"), testing::ExitedWithCode(1),
                "^quindo: cannot load damaged.png: [^\n]*CRC[^\n]*\n$");
}

TEST_F(QuindoAssetsDeathTest, ASampleOrTrackThatDoesNotLoadIsNamedWithItsReason) {
    write_file("quindo/speech_play.wav", "RIFF, and nothing else");
    EXPECT_EXIT(load_sample_or_exit("quindo/speech_play.wav"), testing::ExitedWithCode(1),
                "^quindo: cannot load quindo/speech_play.wav: [^\n]+\n$");
    EXPECT_EXIT(load_music_or_exit("quindo/music1.ogg"), testing::ExitedWithCode(1),
                "^quindo: cannot load quindo/music1.ogg: [^\n]+\n$");
}

}  // namespace
