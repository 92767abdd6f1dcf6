/*
 * Sets one screen after another through SDL_SetVideoMode and checks the flip way noted for each,
 * its printed name and the depth of the surface returned. The way is overwritten by each call, so
 * a case does not depend on the one before it.
 */
#include "bench/runner/handheld_flip.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

namespace {

struct ScreenCase {
    int bpp;
    Uint32 flags;
    FlipWay way;
    const char* name;
};

// The screens the games ask for, and two more of the display's depth.
const ScreenCase kScreens[] = {
    {8, SDL_HWPALETTE, FlipWay::convert, "convert"},                   // gribbleton
    {24, SDL_SWSURFACE, FlipWay::convert, "convert"},                  // corvanta
    {16, SDL_SWSURFACE, FlipWay::copy, "copy"},                        // zorikblast
    {16, SDL_HWSURFACE | SDL_DOUBLEBUF, FlipWay::no_copy, "no copy"},  // pondtrail, quindo
    {16, SDL_HWSURFACE, FlipWay::copy, "copy"},
    {16, SDL_DOUBLEBUF, FlipWay::copy, "copy"},
};

TEST(HandheldFlip, FollowsTheScreenTheGameAskedForAndHandsTheCallToSdl) {
    ASSERT_EQ(0, SDL_Init(SDL_INIT_VIDEO)) << SDL_GetError();
    for (const ScreenCase& c : kScreens) {
        SCOPED_TRACE(std::to_string(c.bpp) + " bits, flags " + std::to_string(c.flags));
        SDL_Surface* screen = SDL_SetVideoMode(320, 240, c.bpp, c.flags);
        ASSERT_NE(nullptr, screen) << SDL_GetError();
        // The depth asked for comes back only if the call was handed on with its arguments intact.
        EXPECT_EQ(c.bpp, screen->format->BitsPerPixel);
        EXPECT_EQ(c.way, handheld_flip_way());
        EXPECT_EQ(std::string(c.name), flip_way_name(handheld_flip_way()));
        // Neither call returns a result to check; they show that each way runs to its end on a
        // real screen.
        prepare_handheld_flip(screen);
        handheld_flip(screen);
    }
    SDL_Quit();
}

}  // namespace
