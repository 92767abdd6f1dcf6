// The game's pictures, samples and music: loaded once at start-up, in a fixed order, with a
// loading percentage printed before each, and held for the whole run.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <cstdio>

#include "audio_cues.h"

constexpr int kPictureCount = 7;
constexpr int kAssetCount = kPictureCount + kSampleCount + kMusicCount;

struct Assets {
    SDL_Surface* Sprites = nullptr;   // ground strip, ship, enemies, shots, labels, life icon
    SDL_Surface* title = nullptr;     // the title menu's background
    SDL_Surface* font9 = nullptr;     // 9 x 9 font
    SDL_Surface* font24 = nullptr;    // 25 x 30 digits ("gfx/font25.bmp")
    SDL_Surface* Clear = nullptr;     // the world-cleared picture
    SDL_Surface* Explo = nullptr;     // explosion sheet
    SDL_Surface* Gameover = nullptr;  // game-over animation and caption
    std::array<Mix_Chunk*, kSampleCount> samples{};  // by Sample
    std::array<Mix_Music*, kMusicCount> music{};     // by Music
};

extern Assets assets;

enum class AssetKind { picture, sample, music };

struct AssetEntry {
    const char* path;
    const char* percentage;  // printed before the load
    AssetKind kind;
};

// The 21 assets in their loading order: 7 pictures, 9 samples, 5 music tracks.
extern const std::array<AssetEntry, kAssetCount> kAssetTable;

// Loads every asset in order, printing each percentage to `out` (without a line break, flushed
// at once). At the first asset that fails it writes one line naming the file to `err` and
// returns false; what loaded before stays loaded.
bool load_assets(std::FILE* out, std::FILE* err);

// load_assets on the standard streams; a failure ends the program with status 1.
void load_assets_or_exit();

// Frees the pictures, the music and the samples, each group in its loading order.
void free_assets();
