// A FIFO or a huge file at a path corvanta hands to SDL's loaders is refused without an open: the
// load fails as for a picture or a sample that does not load, with one line naming the file and
// why where such a load names it, and goes the same way on.
#include <cstdio>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "font.h"
#include "game_state.h"
#include "name_entry.h"
#include "picture_variants.h"
#include "scripted_drawing_test.h"
#include "startup.h"
#include "tests/support/child.h"
#include "tests/support/files.h"
#include "tests/support/refused_files.h"
#include "topten.h"
#include "world_builder.h"

namespace {

void write_picture(const char* path) {
    SDL_Surface* picture = world_builder::rgb_surface(16, 16, 0x336699);
    ASSERT_EQ(0, SDL_SaveBMP(picture, path));
    SDL_FreeSurface(picture);
}

class RefusedLoads : public ScriptedDrawingTest {};

TEST_F(RefusedLoads, AWholePictureTheFontOrTheSheetEndsTheGameWithOneLine) {
    const struct {
        const char* path;
        std::function<void()> load;
    } cases[] = {
        {"bmp/help.bmp", [this] { show_picture(screen, "bmp/help.bmp"); }},
        {"bmp/alpha.bmp", [] { font_load(); }},
        {"bmp/fish.bmp", [] { load_sheets(); }},
    };
    for (const RefusedFileKind& fault : kRefusedFileKinds) {
        for (const auto& c : cases) {
            write_picture(c.path);
            fault.make(c.path);
            expect_load_ends_program(
                c.load, 0, std::string("Error loading ") + c.path + ": " + fault.cause_pattern,
                std::string(c.path) + " as a " + fault.what);
            std::remove(c.path);  // a FIFO would hold the next case's writing
        }
    }
}

// The font is reloaded after a blit that failed; one that does not load leaves the font as it is.
TEST_F(RefusedLoads, AFontReloadKeepsTheFontItHas) {
    SDL_Surface* before = font_surface;
    ASSERT_NE(nullptr, before);
    make_fifo("bmp/alpha.bmp");
    ASSERT_TRUE(comes_back_within(kLoadPatienceSeconds, font_reload)) << "it waited on the FIFO";
    font_reload();
    EXPECT_EQ(before, font_surface);
}

// The name entry's picture is loaded before the entry asks whether the score has a place.
TEST_F(RefusedLoads, TheNameEntryGoesOnWithoutItsPicture) {
    scores_set_defaults(score_table);
    score = 100;  // no place in the table
    make_fifo("bmp/topten2.bmp");
    ASSERT_TRUE(comes_back_within(kLoadPatienceSeconds, [this] { enter_name(screen); }))
        << "the entry waited on the FIFO";
    EXPECT_EQ(0, enter_name(screen));
}

}  // namespace
