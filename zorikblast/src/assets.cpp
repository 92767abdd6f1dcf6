#include "assets.h"

#include <cstdlib>

#include "platform/load_gate.h"
#include "platform/loadable_file.h"

Assets assets;

const std::array<AssetEntry, kAssetCount> kAssetTable{{
    {"gfx/sprites.bmp", "  0%", AssetKind::picture},
    {"gfx/title.bmp", "  2%", AssetKind::picture},
    {"gfx/font9.bmp", "  4%", AssetKind::picture},
    {"gfx/font25.bmp", "  6%", AssetKind::picture},
    {"gfx/clear.bmp", "  8%", AssetKind::picture},
    {"gfx/explosion.bmp", "  10%", AssetKind::picture},
    {"gfx/gameover.bmp", "  12%", AssetKind::picture},
    {"sfx/move.wav", "  14%", AssetKind::sample},
    {"sfx/select.wav", "  16%", AssetKind::sample},
    {"sfx/shoot00.wav", "  18%", AssetKind::sample},
    {"sfx/shoot01.wav", "  20%", AssetKind::sample},
    {"sfx/hit.wav", "  22%", AssetKind::sample},
    {"sfx/artifice.wav", "  24%", AssetKind::sample},
    {"sfx/oneup.wav", "  26%", AssetKind::sample},
    {"sfx/okay.wav", "  28%", AssetKind::sample},
    {"sfx/ohno.wav", "  30%", AssetKind::sample},
    {"sfx/music_menu.ogg", "  40%", AssetKind::music},
    {"sfx/music_ingame.ogg", "  60%", AssetKind::music},
    {"sfx/clear.ogg", "  80%", AssetKind::music},
    {"sfx/begin.ogg", "  90%", AssetKind::music},
    {"sfx/gameover.ogg", "  100%", AssetKind::music},
}};

namespace {

std::array<SDL_Surface**, kPictureCount> picture_slots() {
    return {&assets.Sprites, &assets.title, &assets.font9,   &assets.font24,
            &assets.Clear,   &assets.Explo, &assets.Gameover};
}

// Loads one asset into its slot; false when the file could not be loaded.
bool load_one(int index, const AssetEntry& entry) {
    // FIX(zorikblast-loads-checked): guards against a FIFO or a huge file holding start-up, and
    // the answer to SIGTERM, for ever: it is a file that does not load.
    // FIX(zorikblast-loads-gated): so is a picture or a sample the gate refuses for its header
    // (a WAV that is no PCM, or whose rate or channels the mixer's conversion cannot take).
    switch (entry.kind) {
    case AssetKind::picture: {
        SDL_Surface* picture = load_gated_bmp(entry.path);
        *picture_slots()[index] = picture;
        return picture != nullptr;
    }
    case AssetKind::sample: {
        Mix_Chunk* sample = load_gated_sample(entry.path);
        assets.samples[index - kPictureCount] = sample;
        return sample != nullptr;
    }
    case AssetKind::music: {
        Mix_Music* music = loadable_file(entry.path) ? Mix_LoadMUS(entry.path) : nullptr;
        assets.music[index - kPictureCount - kSampleCount] = music;
        return music != nullptr;
    }
    }
    return false;
}

}  // namespace

bool load_assets(std::FILE* out, std::FILE* err) {
    for (int i = 0; i < kAssetCount; ++i) {
        const AssetEntry& entry = kAssetTable[i];
        // FIX(zorikblast-percent-flush): guards against losing the percentages: the process
        // ends by exec or a signal, which throw away what stdio still buffers.
        std::fputs(entry.percentage, out);
        std::fflush(out);
        // FIX(zorikblast-checked-loads): guards against drawing from a picture that did not
        // load: every load is tested, and a failure ends the game with one line naming it.
        if (!load_one(i, entry)) {
            std::fprintf(err, "zorikblast: cannot load %s: %s\n", entry.path, SDL_GetError());
            return false;
        }
    }
    return true;
}

void load_assets_or_exit() {
    if (!load_assets(stdout, stderr))
        std::exit(1);
}

void free_assets() {
    for (SDL_Surface** slot : picture_slots()) {
        SDL_FreeSurface(*slot);
        *slot = nullptr;
    }
    for (Mix_Music*& music : assets.music) {
        Mix_FreeMusic(music);
        music = nullptr;
    }
    for (Mix_Chunk*& sample : assets.samples) {
        free_gated_sample(sample);
        sample = nullptr;
    }
}
