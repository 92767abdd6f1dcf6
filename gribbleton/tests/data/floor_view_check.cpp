// The map's floor against the view, on the built data: wherever a frog stands on the floor, the
// view reaches past the map's bottom, and the band the view fills there with the sky colour must
// read as the ground going on down, not as sky under the earth. The floor positions come from the
// game's own physics, the band from its own view planning and drawing, the colours from the
// palette play is drawn in (play.bmp's).
// Usage: gribbleton_floor_view_check RUN_DIR (the game's working directory); exit status 1 on a
// fault, with one line per level that shows one.
#include <SDL.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "frame_cues.h"
#include "framework/keypad_direction.h"
#include "frog_physics.h"
#include "frogs.h"
#include "game_globals.h"
#include "level_map.h"
#include "picture_files.h"
#include "sprite_types.h"
#include "view.h"

namespace {

constexpr int kLevels = 8;        // level 1 on the level's own tiles, 2 to 8 on "bmp/levelN.bmp"
constexpr int kGroundRows = 4;    // the map's last rows above the band: the ground the band goes on
constexpr double kNear = 48.0;    // the band's largest distance from the ground's mean colour (RGB)
constexpr double kLighter = 2.0;  // how much lighter than the ground the band may be (brightness)

struct Rgb {
    double r, g, b;
};

double brightness(const Rgb& c) {
    return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b;
}

double distance(const Rgb& a, const Rgb& b) {
    return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) +
                     (a.b - b.b) * (a.b - b.b));
}

Rgb colour_of(const SDL_Palette* palette, int index) {
    const SDL_Color& c = palette->colors[index];
    return Rgb{double(c.r), double(c.g), double(c.b)};
}

uint8_t pixel(const SDL_Surface* surface, int x, int y) {
    return static_cast<const uint8_t*>(surface->pixels)[y * surface->pitch + x];
}

// Puts the player's frog at column x below the floor and lets one step of the game's physics stand
// it on the floor. False when it does not stand on the floor there.
bool stand_on_floor(int x) {
    Frog& frog = frog_table[player_frog];
    frog_reset(player_frog);
    frog_set_state(player_frog, kStateStanding);
    frog.dir = kKeypadRight;
    frog.x = static_cast<int16_t>(x);
    frog.y = map_height;
    FrameCues cues;
    frog_physics(cues);
    return frog.state == kStateStanding &&
           ground_at(ground_column(frog.x), frog.y + sprite_half_height(player_frog)) ==
               kGroundFloor;
}

struct Finding {
    int positions = 0;     // floor positions looked at
    int not_standing = 0;  // columns where the physics left the frog off the floor
    int faults = 0;        // positions whose band does not go on from the ground
    int first_x = -1;      // the first of them
    Rgb band{0, 0, 0}, ground{0, 0, 0};
};

// Draws the play area for the frog on the floor at every column and compares the band below the
// map with the ground above it.
Finding check_floor(SDL_Surface* target) {
    Finding finding;
    const SDL_Palette* palette = target->format->palette;
    for (int x = 0; x < map_width; ++x) {
        if (!stand_on_floor(x)) {
            ++finding.not_standing;
            continue;
        }
        ++finding.positions;
        const Frog& frog = frog_table[player_frog];
        const ViewPlan plan = plan_level_view(frog.x, frog.y);
        if (!plan.has_sky_band || plan.sky_band.y >= kPanelTop)
            continue;  // the view ends at the map's bottom, or the panel covers what lies beyond
        level_draw(target);
        const int band_top = plan.sky_band.y;
        const Rgb band = colour_of(palette, pixel(target, 0, band_top));
        Rgb ground{0, 0, 0};
        int count = 0;
        for (int y = band_top - kGroundRows; y < band_top; ++y) {
            for (int column = 0; column < kScreenWidth; ++column, ++count) {
                const Rgb c = colour_of(palette, pixel(target, column, y));
                ground.r += c.r;
                ground.g += c.g;
                ground.b += c.b;
            }
        }
        ground = Rgb{ground.r / count, ground.g / count, ground.b / count};
        if (distance(band, ground) > kNear || brightness(band) > brightness(ground) + kLighter) {
            if (++finding.faults == 1) {
                finding.first_x = x;
                finding.band = band;
                finding.ground = ground;
            }
        }
    }
    return finding;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s RUN_DIR\n", argv[0]);
        return 2;
    }
    if (chdir(argv[1]) != 0) {
        std::perror(argv[1]);
        return 1;
    }
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Surface* play = load_picture("bmp/play.bmp");
    if (play == nullptr || play->format->palette == nullptr) {
        std::fprintf(stderr, "bmp/play.bmp: no 8-bit picture with a palette\n");
        return 1;
    }
    SDL_Surface* target =
        SDL_CreateRGBSurface(SDL_SWSURFACE, kScreenWidth, kScreenHeight, 8, 0, 0, 0, 0);
    SDL_SetColors(target, play->format->palette->colors, 0, play->format->palette->ncolors);
    SDL_Rect play_area{0, 0, kScreenWidth, kPlayAreaHeight};
    SDL_SetClipRect(target, &play_area);

    sprites_init();
    frog_init_all();
    frog_count = 1;
    level_reset();
    level_draw(target);  // loads the level, as the first frame of play does

    int failures = 0;
    for (int level = 1; level <= kLevels; ++level) {
        if (level > 1)
            level_load_background("level", level);
        const Finding f = check_floor(target);
        if (f.faults == 0 && f.not_standing == 0) {
            std::printf(
                "level %d: %d floor positions, the band below the map goes on from the "
                "ground\n",
                level, f.positions);
            continue;
        }
        ++failures;
        if (f.not_standing != 0)
            std::printf(
                "FAIL: level %d: at %d columns a frog put on the floor does not stand on "
                "it\n",
                level, f.not_standing);
        if (f.faults != 0) {
            std::printf(
                "FAIL: level %d: at %d of %d floor positions (first at x %d) the band below "
                "the map, (%.0f, %.0f, %.0f), does not go on from the ground above it, "
                "(%.0f, %.0f, %.0f)\n",
                level, f.faults, f.positions, f.first_x, f.band.r, f.band.g, f.band.b, f.ground.r,
                f.ground.g, f.ground.b);
        }
    }
    level_free();
    sprites_free();
    SDL_FreeSurface(target);
    SDL_FreeSurface(play);
    SDL_Quit();
    return failures == 0 ? 0 : 1;
}
