// A FIFO or a huge file at a path quindo hands to SDL's loaders is refused without an open: the
// game ends as at a file that does not load, with one line naming it and why.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "assets.h"
#include "tests/support/child.h"
#include "tests/support/files.h"
#include "tests/support/temp_dir.h"
#include "text.h"

namespace {

constexpr unsigned kPatienceSeconds = 10;
// Past the loaders' limit: what an attack makes of a real file with truncate.
constexpr uint64_t kHugeSize = 128ull * 1024 * 1024;

class RefusedLoadsDeathTest : public testing::Test {
protected:
    TempDir dir_{TempDir::Mode::enter};
};

TEST_F(RefusedLoadsDeathTest, APictureASampleATrackOrTheFontEndsTheGameWithOneLine) {
    const struct {
        const char* what;
        void (*make)(const std::string& path);
        const char* cause;  // as a pattern
    } faults[] = {
        {"FIFO", [](const std::string& path) { make_fifo(path); }, "not a regular file"},
        {"huge file",
         [](const std::string& path) {
             write_file(path, "a file of its kind, as far as its loader would see");
             extend_file(path, kHugeSize);
         },
         "too large for a data file \\(more than 32 MiB\\)"},
    };
    const struct {
        const char* path;
        std::function<void()> load;
    } loads[] = {
        {"quindo/bg.png", [] { load_picture_or_exit("quindo/bg.png"); }},
        {"quindo/speech_play.wav", [] { load_sample_or_exit("quindo/speech_play.wav"); }},
        {"quindo/music1.ogg", [] { load_music_or_exit("quindo/music1.ogg"); }},
        {"quindo/Nationalyze-ALP.ttf", [] { load_title_font(kTitleFontSize); }},
    };
    for (const auto& fault : faults) {
        for (const auto& load : loads) {
            fault.make(load.path);
            // The alarm ends a load that waits on the FIFO: the test fails instead of hanging.
            EXPECT_EXIT(
                {
                    end_by_alarm_after(kPatienceSeconds);
                    load.load();
                },
                testing::ExitedWithCode(1),
                std::string("^quindo: cannot load ") + load.path + ": " + fault.cause + "\n$")
                << load.path << " as a " << fault.what;
            std::remove(load.path);
        }
    }
}

}  // namespace
