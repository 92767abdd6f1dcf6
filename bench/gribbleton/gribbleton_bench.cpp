// gribbleton's frame benchmark: play on level 1, a crowded level 7 (ten frogs close together,
// shots flying), and level 7 on the worst level the reader takes, on the game's 8-bit screen. A
// frame is everything from one flip to the next: the frame loop's pass (drawing the level, updating
// the world, reading the pad) and its pacing.
#include <SDL_mixer.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/runner/frame_bench.h"
#include "framework/frame_pacer.h"
#include "frogs.h"
#include "game_globals.h"
#include "level_map.h"
#include "level_table.h"
#include "level_work.h"
#include "shots.h"
#include "startup.h"

namespace {

constexpr int kLevelOneWarmup = 20;
constexpr int kCrowdWarmup = 40;
constexpr int16_t kCrowdLevel = 7;
// The crowd's frame numbers: the level advance, then the enemies placed around the player.
constexpr int kCrowdAdvanceFrame = 2;
constexpr int kCrowdPlaceFrame = 3;
// The enemies stand this far apart on either side of the player.
constexpr int kCrowdSpacing = 24;
// An enemy this close to the player along x and y is in the view around it.
constexpr int kViewReachX = 160;
constexpr int kViewReachY = 102;

int16_t crowd_x[kFrogTableSize] = {};  // where each frog stands in the crowd

// As main does, with the bench's clock behind frame_pace and the waits. The waits for a button
// before play (title pictures, help) are answered at their first sleep with a press of START;
// frames then start with the frame loop's first flip.
void run_gribbleton() {
    std::srand(kBenchRandomSeed);  // the game itself never seeds
    frame_clock = bench_clock_pressing_start();
    game_main();
}

// What a scenario saw over its measured frames.
int warmup = 0;
int counted_frames = 0;
int view_sum = 0;
int shot_sum = 0;

// Every frog keeps its energy, so the crowd stays whole and the level is not won or lost while
// it is measured (hits still knock, splash and spit).
void hold_energies() {
    for (int i = 0; i < frog_count && i < kFrogTableSize; ++i)
        frog_table[i].energy = i == player_frog ? kPlayerFullEnergy : kEnemyFullEnergy;
}

void count_frame(int frame) {
    if (frame <= warmup)
        return;
    ++counted_frames;
    const Frog& player = frog_table[player_frog];
    for (int i = 0; i < frog_count && i < kFrogTableSize; ++i) {
        const Frog& frog = frog_table[i];
        if (i != player_frog && std::abs(frog.x - player.x) <= kViewReachX &&
            std::abs(frog.y - player.y) <= kViewReachY)
            ++view_sum;
    }
    for (int k = 0; shots != nullptr && k < kShotPoolSlots; ++k)
        shot_sum += shots[k].type != kNoShot ? 1 : 0;
}

void level_one_frame(int frame) {
    warmup = kLevelOneWarmup;
    hold_energies();
    count_frame(frame);
}

void crowd_frame(int frame) {
    warmup = kCrowdWarmup;
    if (frame == kCrowdAdvanceFrame) {
        // The next frame advances from level 6 to level 7, as after a won level 6.
        level_number = kCrowdLevel - 1;
        survivor = player_frog;
    }
    if (frame == kCrowdPlaceFrame) {
        const Frog& player = frog_table[player_frog];
        for (int i = 0; i < frog_count && i < kFrogTableSize; ++i) {
            const int side = i % 2 == 0 ? 1 : -1;
            crowd_x[i] = static_cast<int16_t>(player.x + side * kCrowdSpacing * ((i + 1) / 2));
            frog_table[i].y = player.y;
        }
    }
    // Every frog keeps its place along x (walks, runs and knocks would scatter the crowd over the
    // map); it still turns, jumps, drops, is hit and fires.
    if (frame >= kCrowdPlaceFrame) {
        for (int i = 0; i < frog_count && i < kFrogTableSize; ++i)
            frog_table[i].x = crowd_x[i];
    }
    hold_energies();
    count_frame(frame);
}

// The limit: a level of copies of the whole decor picture, each drawn opaque (the picture's key
// colour made another), all in the view of the player's frog, which the bench holds among them on
// the floor of a map of the game's size; as many copies as a frame has room for (the reader takes
// the level, one copy more it refuses). The bench takes the game on to level 7 at frame 2, as
// for the crowd: ten frogs, and the 55 ms frame of every level after the first.
constexpr int16_t kLimitPlayerX = 1280;
constexpr int16_t kLimitPlayerY = 1870;  // standing on the floor of a 1920-row map
constexpr int kDecorWidth = 256;         // the game's decor picture
constexpr int kDecorHeight = 174;
bool on_the_limit = false;

std::string data_text(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The level of `copies` copies of the whole decor picture around the held player.
std::string copies_level(int64_t copies) {
    return "#:" + std::to_string(copies + 1) +
           ",2560,1920,0\ne:" + std::to_string(kLimitPlayerX - kDecorWidth / 2) + "," +
           std::to_string(kLimitPlayerY - kDecorHeight / 2) + ",0,0,0,1,0,0,0,0,0\nq:0,0," +
           std::to_string(kDecorWidth) + "," + std::to_string(kDecorHeight) +
           "\ns:" + std::to_string(copies) + ",0,0\n";
}

// The most copies the reader takes: each adds the same work to a frame.
int64_t copies_at_the_limit() {
    const std::string path =
        (std::filesystem::temp_directory_path() / "gribbleton_bench_limit.elf").string();
    auto work_of = [&](int64_t copies) {
        std::ofstream(path, std::ios::binary) << copies_level(copies);
        level_load(path.c_str());
        const int64_t work = level_frame_work();
        level_free();
        return work;
    };
    const int64_t without = work_of(0);
    const int64_t each = work_of(1) - without;
    std::filesystem::remove(path);
    return (kLevelFrameWorkLimit - without) / each;
}

// The game's decor picture (an 8-bit BMP) with every pixel of the key colour made colour 0.
std::string opaque_decor() {
    std::string bmp = data_text(std::string(BENCH_RUN_DIR) + "/bmp/mined.bmp");
    constexpr size_t kPixelsAt = 10;
    if (bmp.size() < kPixelsAt + 4)
        return bmp;
    size_t pixels = 0;
    for (int k = 3; k >= 0; --k)
        pixels = pixels << 8 | static_cast<uint8_t>(bmp[kPixelsAt + k]);
    for (size_t at = pixels; at < bmp.size(); ++at) {
        if (static_cast<uint8_t>(bmp[at]) == kTransparentColour)
            bmp[at] = 0;
    }
    return bmp;
}

std::vector<BenchFile> limit_level() {
    return {{"bmp/mine.elf", copies_level(copies_at_the_limit())},
            {"bmp/mined.bmp", opaque_decor()}};
}

void limit_frame(int frame) {
    on_the_limit = true;
    crowd_frame(frame);
    if (frame >= kCrowdPlaceFrame) {
        frog_table[player_frog].x = kLimitPlayerX;
        frog_table[player_frog].y = kLimitPlayerY;
    }
}

// The music loops on the mixer's channel 0, the bank's slot 0: the theme from start-up on, a track
// once L picks one.
bool music_playing() {
    return Mix_Playing(0) != 0;
}

std::string describe_gribbleton() {
    if (counted_frames == 0)
        return "";
    char text[160];
    const std::string objects =
        on_the_limit ? std::to_string(decor_count + nine_count) + " objects, " : "";
    std::snprintf(text, sizeof text,
                  "level %d, %s%d frogs, %.1f enemies in the player's view and %.1f shots and "
                  "effects on average",
                  static_cast<int>(level_number), objects.c_str(), static_cast<int>(frog_count),
                  static_cast<double>(view_sum) / counted_frames,
                  static_cast<double>(shot_sum) / counted_frames);
    return text;
}

}  // namespace

const GameBench& game_bench() {
    static const GameBench bench = [] {
        GameBench b;
        b.game = "gribbleton";
        b.budget = 11e6;  // 200 MHz x 55 ms
        b.budget_label = "11 M per 55 ms";
        b.frame_ms = kLevelFrameDelay;
        b.run_entries = {"bmp", "wav"};
        b.scenarios = {
            // Level 1 keeps the first level's slower pace.
            {"level1", "level1.pad", kLevelOneWarmup, level_one_frame, kFirstLevelFrameDelay},
            {"level7", "level7.pad", kCrowdWarmup, crowd_frame},
            {"limit", "level7.pad", kCrowdWarmup, limit_frame, 0, limit_level},
        };
        b.pacer = Pacer::frame_pace;
        b.period_ms = kLevelFrameDelay;
        b.music_playing = music_playing;
        b.run = run_gribbleton;
        b.describe = describe_gribbleton;
        return b;
    }();
    return bench;
}
