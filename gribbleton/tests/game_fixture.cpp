/*
 * Gives tests a small synthetic data set, written into the working directory, and clean globals to
 * run it on. Its pictures are flat patches of known palette indexes, so single pixels tell what
 * was drawn. SetUp starts SDL and resets the state, load_game writes the files before loading
 * them, and TearDown frees the loaded state before it shuts SDL down.
 */
#include "game_fixture.h"

#include <cstring>
#include <filesystem>
#include <string>

#include "dead_overlay.h"
#include "draw_sprites.h"
#include "font.h"
#include "framework/frame_pacer.h"
#include "framework/sound_table.h"
#include "frogs.h"
#include "game_globals.h"
#include "hud.h"
#include "level_map.h"
#include "panel.h"
#include "platform/display.h"
#include "shots.h"
#include "sprite_types.h"
#include "startup.h"
#include "topten.h"
#include "topten_pictures.h"

namespace fs = std::filesystem;

namespace fixture {

// Red equals the index, so no two of the 256 colours are alike; index 100 gives (100, 155, 188),
// as 700 & 255 is 188.
SDL_Color palette_colour(int i) {
    return SDL_Color{static_cast<Uint8>(i), static_cast<Uint8>(255 - i),
                     static_cast<Uint8>((i * 7) & 255), 0};
}

// Paints the rectangles in list order over the fill, so a later one covers an earlier one. A
// failed assertion leaves only this function: the caller goes on to its next picture.
void write_bmp(const std::string& path, int w, int h, uint8_t fill,
               const std::vector<std::pair<SDL_Rect, uint8_t>>& rects) {
    SDL_Surface* picture = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 8, 0, 0, 0, 0);
    ASSERT_NE(nullptr, picture);
    SDL_Color colours[256];
    for (int i = 0; i < 256; ++i)
        colours[i] = palette_colour(i);
    SDL_SetColors(picture, colours, 0, 256);
    SDL_FillRect(picture, nullptr, fill);
    for (auto [rect, colour] : rects)
        SDL_FillRect(picture, &rect, colour);
    if (fs::path(path).has_parent_path())
        fs::create_directories(fs::path(path).parent_path());
    ASSERT_EQ(0, SDL_SaveBMP(picture, path.c_str())) << path;
    SDL_FreeSurface(picture);
}

// Steps by pitch, not width, since SDL may pad rows. It reads one byte per pixel without a bounds
// check, so it needs an 8-bit surface and a point inside it.
uint8_t pixel_at(SDL_Surface* surface, int x, int y) {
    return static_cast<uint8_t*>(surface->pixels)[y * surface->pitch + x];
}

namespace {

// Font: glyph i solid in colour 1 + i, the blank glyph transparent; the cursor mark at x 466.
void write_font() {
    std::vector<std::pair<SDL_Rect, uint8_t>> glyphs;
    // The 39 glyphs end at x 389, clear of the cursor mark, which fills columns 466 to 479.
    for (int i = 0; i < 39; ++i) {
        glyphs.push_back({SDL_Rect{static_cast<Sint16>(10 * i), 0, 10, 17},
                          static_cast<uint8_t>(kGlyphColourBase + i)});
    }
    glyphs.push_back({SDL_Rect{466, 0, 14, 2}, kCursorColour});
    write_bmp("bmp/alphabet.bmp", 480, 18, 185, glyphs);
}

// Sprites: type t is one 16 x 16 frame at (16 t, 0), left half and right half in two colours.
void write_sprites() {
    std::vector<std::pair<SDL_Rect, uint8_t>> sprites;
    std::string tank = "#:28\n";
    for (int t = 0; t < 28; ++t) {
        const Sint16 x = static_cast<Sint16>(16 * t);
        sprites.push_back({SDL_Rect{x, 0, 8, 16}, static_cast<uint8_t>(kSpriteLeftBase + t)});
        sprites.push_back({SDL_Rect{static_cast<Sint16>(x + 8), 0, 8, 16},
                           static_cast<uint8_t>(kSpriteRightBase + t)});
        // x, y, z, o, t, frames, r, speed, delay, time, sound, palette
        tank += "e:0,0,0,0,0,1,0,2,1,10,0,0\n";
        // Right and bottom edges are exclusive: type 3 gives q:48,0,64,16, with its colours split
        // at x 56.
        tank += "q:" + std::to_string(16 * t) + ",0," + std::to_string(16 * t + 16) + ",16\n";
    }
    write_bmp("bmp/tank.bmp", 16 * 28, 16, 185, sprites);
    write_file("bmp/tank.elf", tank);
}

// Level: the tile shows 16 colours in 32 x 32 blocks; the decor picture has three 16 x 16 frames.
void write_level() {
    std::vector<std::pair<SDL_Rect, uint8_t>> tile;
    for (int by = 0; by < 4; ++by) {
        for (int bx = 0; bx < 4; ++bx) {
            tile.push_back(
                {SDL_Rect{static_cast<Sint16>(32 * bx), static_cast<Sint16>(32 * by), 32, 32},
                 static_cast<uint8_t>(kTileColourBase + bx + 4 * by)});
        }
    }
    write_bmp("bmp/minet.bmp", 128, 128, 0, tile);
    write_bmp("bmp/mined.bmp", 48, 16, 185,
              {{SDL_Rect{0, 0, 16, 16}, kDecorColour},
               {SDL_Rect{16, 0, 16, 16}, kDecorColour + 1},
               {SDL_Rect{32, 0, 16, 16}, kDecorColour + 2}});
    // 2560 x 1920 holds whole 128-pixel tiles, 20 across and 15 down, and equals the size
    // DefaultMapSizeTest sets.
    write_file("bmp/mine.elf",
               "#:1,2560,1920,1\n"
               "e:3000,3000,0,0,0,1,0,0,0,0,0\n"
               "q:0,0,16,16\n"
               "f:0,1000,2559\n");
}

// The panel with its hands (weapons 220-222, radar dots 211-216), the overlay, the name entry's
// pictures and the full-screen pictures.
void write_other_pictures() {
    write_bmp("bmp/control.bmp", 320, 55, kPanelColour);
    write_bmp("bmp/hands.bmp", 188, 55, kHandsColour,
              {{SDL_Rect{85, 0, 18, 14}, 220},
               {SDL_Rect{85, 15, 18, 14}, 221},
               {SDL_Rect{85, 30, 18, 14}, 222},
               {SDL_Rect{104, 15, 2, 2}, 211},
               {SDL_Rect{104, 18, 2, 2}, 212},
               {SDL_Rect{104, 20, 2, 2}, 213},
               {SDL_Rect{104, 23, 2, 2}, 214},
               {SDL_Rect{99, 40, 1, 1}, 215},
               {SDL_Rect{101, 8, 1, 1}, 216}});
    write_bmp("bmp/tesk.bmp", 114, 128, kOverlayColour);
    write_bmp("bmp/topten.bmp", 320, 240, kToptenColour);
    write_bmp("bmp/toptend.bmp", 144, 118, kToptenFramesColour);
    // These share one colour, so a pixel shows that a full-screen picture was drawn but not which
    // one.
    for (const char* name : {"frame", "brand", "vup", "buttons", "play", "notopten", "grimfrog"}) {
        write_bmp(std::string("bmp/") + name + ".bmp", 320, 240, kFullScreenColour);
    }
}

}  // namespace

void write_game_data() {
    write_font();
    write_sprites();
    write_level();
    write_other_pictures();
}

}  // namespace fixture

// These globals outlive a test, so each test starts by resetting them. If SDL_Init fails, the
// assertion returns before the resets, and TearDown still runs.
void GameTest::SetUp() {
    ASSERT_EQ(0, SDL_Init(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK)) << SDL_GetError();
    game_globals_reset();
    current_entry_reset();
    current_palette = 0;
    topten_frame = 0;
    topten_cycles = 0;
    dead_overlay_counter = 0;
    message_log_clear();
    frame_clock = sdl_clock();
    frame_ticks = 0;
    next_frame_ticks = 0;
}

void GameTest::TearDown() {
    font_free();
    panel_free();
    dead_overlay_free();
    topten_pictures_free();
    sprites_free();
    level_free();
    level_reset();
    dead_overlay_counter = 0;
    // Null when the test never called surface(). Both pointers are cleared so that neither is left
    // on freed memory.
    if (surface_ != nullptr)
        SDL_FreeSurface(surface_);
    surface_ = nullptr;
    screen = nullptr;
    std::memset(score_table, 0, sizeof score_table);
    display_stop_close_watch();
    SDL_Quit();
}

void GameTest::load_game() {
    fixture::write_game_data();
    load_play_state();
}

// Created on the first call and kept until TearDown, which frees it. Later calls return the same
// surface uncleared, so earlier drawing stays. It has the pictures' palette, so indexes compare
// directly.
SDL_Surface* GameTest::surface() {
    if (surface_ == nullptr) {
        surface_ = SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 240, 8, 0, 0, 0, 0);
        SDL_Color colours[256];
        for (int i = 0; i < 256; ++i)
            colours[i] = fixture::palette_colour(i);
        SDL_SetColors(surface_, colours, 0, 256);
        SDL_SetColorKey(surface_, SDL_SRCCOLORKEY, kTransparentColour);
        SDL_FillRect(surface_, nullptr, 0);
    }
    return surface_;
}

// Sets the map size directly, without loading a level.
void DefaultMapSizeTest::SetUp() {
    map_width = 2560;
    map_height = 1920;
}
