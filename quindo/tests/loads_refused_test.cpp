// A FIFO or a huge file at a path quindo hands to SDL's loaders is refused without an open: the
// game ends as at a file that does not load, with one line naming it and why.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "assets.h"
#include "tests/support/child.h"
#include "tests/support/files.h"
#include "tests/support/refused_files.h"
#include "tests/support/temp_dir.h"
#include "text.h"

namespace {

class RefusedLoadsDeathTest : public testing::Test {
protected:
    TempDir dir_{TempDir::Mode::enter};
};

TEST_F(RefusedLoadsDeathTest, APictureASampleATrackOrTheFontEndsTheGameWithOneLine) {
    const struct {
        const char* path;
        std::function<void()> load;
    } loads[] = {
        {"quindo/bg.png", [] { load_picture_or_exit("quindo/bg.png"); }},
        {"quindo/speech_play.wav", [] { load_sample_or_exit("quindo/speech_play.wav"); }},
        {"quindo/music1.ogg", [] { load_music_or_exit("quindo/music1.ogg"); }},
        {"quindo/Nationalyze-ALP.ttf", [] { load_title_font(kTitleFontSize); }},
    };
    for (const RefusedFileKind& fault : kRefusedFileKinds) {
        for (const auto& load : loads) {
            fault.make(load.path);
            expect_load_ends_program(
                load.load, 1,
                std::string("quindo: cannot load ") + load.path + ": " + fault.cause_pattern,
                std::string(load.path) + " as a " + fault.what);
            std::remove(load.path);
        }
    }
}

}  // namespace
