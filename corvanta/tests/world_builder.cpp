/*
 * Builds a small known game world straight in the global tables, so tests can run game code
 * without reading world files. The make_ functions free the table they replace, allocate one
 * zero-filled record more than the count, and fill the rest. The world size must be set before the
 * currents, which divide it into cells. The fixtures at the end reset those globals around each
 * test; the drawing one adds SDL, a screen and painted surfaces on top.
 */
#include "world_builder.h"

#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "font.h"
#include "framework/sound_table.h"
#include "game_state.h"
#include "picture_variants.h"
#include "platform/display.h"
#include "signals.h"
#include "topten.h"
#include "world.h"

namespace world_builder {

void set_world(int16_t width, int16_t height, int16_t reset) {
    world_width = width;
    world_height = height;
    reset_period = reset;
    scroll_step = 1;
}

// The area's w and h hold the far edge, not an extent. In a 1280 wide world with 4 columns a cell
// is 320 wide, so column 1 gets x = 319 and w = 641. Division is integral, so a size that the
// cells do not divide evenly leaves a strip at the right or bottom uncovered.
void make_currents(int columns, int rows, int16_t direction, int16_t drift) {
    std::free(current_table);
    current_count = static_cast<int16_t>(columns * rows);
    current_table = static_cast<Current*>(std::calloc(current_count + 1, sizeof(Current)));
    const int cell_w = world_width / columns;
    const int cell_h = world_height / rows;
    for (int i = 0; i < current_count; ++i) {
        const int column = i % columns;
        const int row = i / columns;
        Current& c = current_table[i];
        c.area.x = static_cast<Sint16>(column * cell_w - 1);
        c.area.y = static_cast<Sint16>(row * cell_h - 1);
        c.area.w = static_cast<Uint16>((column + 1) * cell_w + 1);
        c.area.h = static_cast<Uint16>((row + 1) * cell_h + 1);
        c.direction = direction;
        c.drift = drift;
    }
}

void make_sprites() {
    if (sprite_defs != nullptr) {
        // Runs through the extra record too, whose null frame_rects is harmless to free. It needs
        // the old count, so it comes before sprite_def_count is overwritten.
        for (int i = 0; i <= sprite_def_count; ++i)
            std::free(sprite_defs[i].frame_rects);
        std::free(sprite_defs);
    }
    sprite_def_count = kSpriteDefs;
    sprite_defs = static_cast<SpriteDef*>(std::calloc(kSpriteDefs + 1, sizeof(SpriteDef)));
    for (int d = 0; d < kSpriteDefs; ++d) {
        SpriteDef& def = sprite_defs[d];
        int w = kFishSize, h = kFishSize;
        def.frame_count = 2;
        def.ticks_per_frame = 3;
        // Definitions 0 to 4 get the predator size, 5 to 19 the fish size with a box covering the
        // whole frame, and 20 upwards the island size.
        if (d < 5) {
            w = kPredatorW;
            h = kPredatorH;
            def.box_x = 4;
            def.box_y = 4;
            def.box_w = 32;
            def.box_h = 16;
        } else if (d >= 20) {
            w = h = kIslandSize;
            def.box_x = 8;
            def.box_y = 8;
            def.box_w = 48;
            def.box_h = 48;
            def.frame_count = 4;
            def.ticks_per_frame = 2;
        } else {
            def.box_w = static_cast<int16_t>(w);
            def.box_h = static_cast<int16_t>(h);
        }
        def.frame_rects =
            static_cast<SDL_Rect*>(std::calloc(def.frame_count + 1, sizeof(SDL_Rect)));
        // Frame k of definition d lies at (64 k, 64 d) of the test sheet.
        for (int k = 0; k < def.frame_count; ++k) {
            def.frame_rects[k] = SDL_Rect{static_cast<Sint16>(64 * k), static_cast<Sint16>(64 * d),
                                          static_cast<Uint16>(w), static_cast<Uint16>(h)};
        }
        def.frames_given = def.frame_count;
    }
}

// The 4 by 4 grid gives cells of 320 by 240, the size of the screen in DrawingTest, and direction
// and drift are zero throughout.
void make_still_sea(int16_t reset) {
    set_world(1280, 960, reset);
    make_currents(4, 4, 0, 0);
    make_sprites();
}

// Fish 0 is the player: the lines after the loop make it alive and faster than the others, whose
// state stays zero. With n = 0 they still write inside the table, into the extra record.
void make_fish(int n, int16_t x, int16_t y) {
    std::free(fish_table);
    fish_count = static_cast<int16_t>(n);
    fish_table = static_cast<Fish*>(std::calloc(n + 1, sizeof(Fish)));
    for (int j = 0; j < n; ++j) {
        fish_table[j].x = x;
        fish_table[j].y = y;
        fish_table[j].speed = 4;
    }
    fish_table[0].speed = 6;
    fish_table[0].state = kAlive;
}

void make_predators(int n, int16_t x, int16_t y) {
    std::free(predator_table);
    predator_count = static_cast<int16_t>(n);
    predator_table = static_cast<Predator*>(std::calloc(n + 1, sizeof(Predator)));
    for (int k = 0; k < n; ++k) {
        predator_table[k].x = x;
        predator_table[k].y = y;
        predator_table[k].direction = 6;
        predator_table[k].speed = 6;
    }
}

void make_islands(std::initializer_list<std::pair<int16_t, int16_t>> centres) {
    std::free(island_table);
    island_count = static_cast<int16_t>(centres.size());
    island_table = static_cast<Island*>(std::calloc(centres.size() + 1, sizeof(Island)));
    int i = 0;
    for (auto [x, y] : centres) {
        island_table[i].x = x;
        island_table[i].y = y;
        // The first definition that make_sprites gives the island size and box.
        island_table[i].sprite = 20;
        ++i;
    }
}

void write_screen_pictures() {
    const char* names[6] = {"help", "controls", "frame", "topten2", "fishfood", "orca"};
    // The result is ignored, so a directory that already exists does no harm.
    mkdir("bmp", 0755);
    for (int i = 0; i < 6; ++i) {
        SDL_Surface* picture = rgb_surface(320, 240, kScreenPictureColours[i]);
        SDL_SaveBMP(picture, (std::string("bmp/") + names[i] + ".bmp").c_str());
        SDL_FreeSurface(picture);
    }
}

// The masks lay a pixel out as 0xRRGGBB, so the colour can go to SDL_FillRect unmapped. The caller
// owns the surface.
SDL_Surface* rgb_surface(int w, int h, uint32_t colour) {
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 24, 0xFF0000, 0x00FF00, 0x0000FF, 0);
    SDL_FillRect(s, nullptr, colour);
    return s;
}

// Returns 0xRRGGBB whatever the surface's own format, so a result can be compared with the colours
// given to rgb_surface and fill_rgb.
uint32_t pixel_rgb(SDL_Surface* surface, int x, int y) {
    SDL_LockSurface(surface);
    const uint8_t* p = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch +
                       x * surface->format->BytesPerPixel;
    uint32_t value = 0;
    std::memcpy(&value, p, surface->format->BytesPerPixel);
    SDL_UnlockSurface(surface);
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(value, surface->format, &r, &g, &b);
    return static_cast<uint32_t>(r) << 16 | static_cast<uint32_t>(g) << 8 | b;
}

void fill_rgb(SDL_Surface* surface, int x, int y, int w, int h, uint32_t colour) {
    SDL_Rect r = {static_cast<Sint16>(x), static_cast<Sint16>(y), static_cast<Uint16>(w),
                  static_cast<Uint16>(h)};
    SDL_FillRect(surface, &r,
                 SDL_MapRGB(surface->format, colour >> 16, (colour >> 8) & 0xFF, colour & 0xFF));
}

}  // namespace world_builder

void WorldTest::SetUp() {
    free_world();
    game_state_reset();
    current_entry_reset();
    std::memset(score_table, 0, sizeof score_table);
    sound_volume = 16;
    // A fixed seed makes the random values repeat from run to run.
    std::srand(7);
}

void WorldTest::TearDown() {
    free_world();
    game_state_reset();
}

void DrawingTest::SetUp() {
    WorldTest::SetUp();
    ASSERT_EQ(0, SDL_Init(SDL_INIT_VIDEO));
    screen = SDL_SetVideoMode(320, 240, 24, 0);
    ASSERT_NE(nullptr, screen);
    // The sheet: frame k of definition d at (64 k, 64 d) in colour 0x10 d, 0x40 k, 0x80; the rest
    // the key colour; the badge at (0, 224) of definition 3's row is not used by the test sprites.
    fish_sheet = world_builder::rgb_surface(256, 64 * world_builder::kSpriteDefs, 0xFF55D5);
    for (int d = 0; d < world_builder::kSpriteDefs; ++d) {
        for (int k = 0; k < 4; ++k) {
            // Definition 3, frame 2 becomes 0x308080. SDL_MapRGB takes eight bits of red, so
            // definition 16 comes out in the colour of definition 0.
            world_builder::fill_rgb(
                fish_sheet, 64 * k, 64 * d, 64, 64,
                static_cast<uint32_t>((0x10 * d) << 16 | (0x40 * k) << 8 | 0x80));
        }
    }
    set_game_colour_key(fish_sheet);
    backdrop = world_builder::rgb_surface(320, 240, 0x204060);
    font_surface = world_builder::rgb_surface(339, 138, 0xFF55D5);
    set_game_colour_key(font_surface);
}

void DrawingTest::TearDown() {
    // A failed assertion in SetUp returns before the surfaces are made, and TearDown still runs,
    // hence the null checks.
    if (fish_sheet != nullptr)
        SDL_FreeSurface(fish_sheet);
    if (backdrop != nullptr)
        SDL_FreeSurface(backdrop);
    fish_sheet = nullptr;
    backdrop = nullptr;
    font_free();
    // Only the pointer is dropped: SDL owns the video surface and releases it in SDL_Quit.
    screen = nullptr;
    display_stop_close_watch();
    SDL_Quit();
    WorldTest::TearDown();
}
