// corvanta's frame benchmark, on the game's 24-bit screen: play with a school of fish and every
// predator around the player, the same with the mini-map shown, and play in the worst world the
// readers take. A frame is everything from one flip to the next: the world's step and its
// drawing, the pad, and the frame's pacing.
#include <SDL_mixer.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/runner/frame_bench.h"
#include "frame_work.h"
#include "game_state.h"
#include "picture_variants.h"
#include "sound_bank.h"
#include "startup.h"
#include "world.h"
#include "world_files.h"
#include "world_view.h"

// The game seeds its generator from the calendar time at start-up, before it loads the world and
// places the fish at random; the bench program is linked with time() wrapped (see
// bench/CMakeLists.txt), so that seed is the bench's.
extern "C" time_t __wrap_time(time_t* result) {
    if (result != nullptr)
        *result = kBenchRandomSeed;
    return kBenchRandomSeed;
}

namespace {

constexpr int kWarmup = 40;
// At the end of this frame the bench gathers fish and predators around the player.
constexpr int kGatherFrame = 2;
// Free fish put around the player, in a ring of this many columns and rows, this far apart.
constexpr int kSchoolColumns = 8;
constexpr int kSchoolRows = 5;
constexpr int kSchoolSpacing = 36;
// Predators wait at these offsets from the player, at the edges of the view.
constexpr int16_t kPredatorPlaces[][2] = {{-150, -110}, {150, -110}, {-150, 110},
                                          {150, 110},   {-150, 0},   {150, 0}};
constexpr int kPredatorPlaceCount = 6;

// The waits for a button before play (title pictures, help, "SAVE THE FISH") are answered with a
// press of START whenever they sleep; frames then start with the first frame of play.
void run_corvanta() {
    wait_clock = bench_clock_pressing_start();
    game_main();
}

// What a scenario saw over its measured frames.
int counted_frames = 0;
int fish_sum = 0;
int predator_sum = 0;
int revivals = 0;

bool in_view(int16_t x, int16_t y) {
    const CornerRect view = view_around_player();
    return view.x <= x && x <= static_cast<int16_t>(view.w) && view.y <= y &&
           y <= static_cast<int16_t>(view.h);
}

// Forty free fish in a grid around the player, and every predator awake.
void gather_around_player() {
    const Fish& p = player();
    int j = 1;
    for (int row = 0; row < kSchoolRows; ++row) {
        for (int column = 0; column < kSchoolColumns && j < fish_count; ++column, ++j) {
            Fish& fish = fish_table[j];
            fish.x = static_cast<int16_t>(p.x + (column - kSchoolColumns / 2) * kSchoolSpacing);
            fish.y = static_cast<int16_t>(p.y + (row - kSchoolRows / 2) * kSchoolSpacing);
            fish.state = kFree;
        }
    }
    active_predators = predator_count;
}

// The predators keep their places at the view's edges, wherever the player swims: they still
// turn, animate and catch what swims into them, but do not hunt the player down.
void hold_predators() {
    const Fish& p = player();
    for (int k = 0; k < predator_count && k < kPredatorPlaceCount; ++k) {
        predator_table[k].x = static_cast<int16_t>(p.x + kPredatorPlaces[k][0]);
        predator_table[k].y = static_cast<int16_t>(p.y + kPredatorPlaces[k][1]);
    }
}

int island_sum = 0;
bool islands_counted = false;  // the limit's description names the islands in view

// The player's fish lives on (a catch would end the play and start the game-over screens); what
// the catch drew and played in its frame stays, and the music the catch halted starts again, as
// at a new play. After the warm-up, what is in view is counted.
void revive_and_count(int frame) {
    if (player().state < 0) {
        player().state = kAlive;
        sound_loop(kSlotMusic);
        ++revivals;
    }
    if (frame <= kWarmup)
        return;
    ++counted_frames;
    for (int j = 1; j < fish_count; ++j)
        fish_sum += fish_table[j].state >= 0 && in_view(fish_table[j].x, fish_table[j].y) ? 1 : 0;
    for (int k = 0; k < active_predators; ++k)
        predator_sum += in_view(predator_table[k].x, predator_table[k].y) ? 1 : 0;
    for (int i = 0; islands_counted && i < island_count; ++i)
        island_sum += in_view(island_table[i].x, island_table[i].y) ? 1 : 0;
}

void play_frame_end(int frame) {
    if (frame == kGatherFrame)
        gather_around_player();
    if (frame >= kGatherFrame)
        hold_predators();
    revive_and_count(frame);
}

// The limit: the game's world in an ocean of 2 x 2 pixels, where every fish, predator and island is
// in view around the player and turns at the edges in every frame, with as many of the game's
// islands as a frame has room for beside its fish, predators and currents (the readers take it,
// one island more they refuse), drawn from the game's sprite sheet with its key colour made
// opaque, so that every pixel of every frame is drawn.
constexpr int16_t kLimitOceanSize = 2;
constexpr int16_t kFirstIslandSprite = 20;  // the game's three island pictures: 20 to 22
constexpr int kIslandSprites = 3;

std::string data_text(const std::string& path) {
    std::ifstream file(std::string(BENCH_RUN_DIR) + "/" + path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The game's sprite sheet (a 24-bit BMP) with every pixel of the key colour made another colour.
std::string opaque_sheet() {
    std::string bmp = data_text("bmp/fish.bmp");
    auto word = [&](size_t at) {
        return static_cast<uint32_t>(static_cast<uint8_t>(bmp[at])) |
               static_cast<uint32_t>(static_cast<uint8_t>(bmp[at + 1])) << 8 |
               static_cast<uint32_t>(static_cast<uint8_t>(bmp[at + 2])) << 16 |
               static_cast<uint32_t>(static_cast<uint8_t>(bmp[at + 3])) << 24;
    };
    constexpr size_t kPixelsAt = 10, kWidthAt = 18, kHeightAt = 22;
    if (bmp.size() < kHeightAt + 4)
        return bmp;
    const size_t width = word(kWidthAt);
    const size_t rows = static_cast<size_t>(std::abs(static_cast<int32_t>(word(kHeightAt))));
    const size_t row_bytes = (width * 3 + 3) / 4 * 4;
    for (size_t row = 0; row < rows; ++row) {
        for (size_t x = 0; x < width; ++x) {
            const size_t at = word(kPixelsAt) + row * row_bytes + x * 3;  // blue, green, red
            if (at + 2 < bmp.size() && static_cast<uint8_t>(bmp[at]) == kKeyBlue &&
                static_cast<uint8_t>(bmp[at + 1]) == kKeyGreen &&
                static_cast<uint8_t>(bmp[at + 2]) == kKeyRed)
                bmp[at] = 0;
        }
    }
    return bmp;
}

// The game's ocean file with its size made kLimitOceanSize on both sides.
std::string small_ocean() {
    std::istringstream lines(data_text("bmp/ocean.elf"));
    std::string text;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("#:", 0) == 0) {
            const size_t count_end = line.find(',');
            const size_t size_end = line.find(',', line.find(',', count_end + 1) + 1);
            line = line.substr(0, count_end) + "," + std::to_string(kLimitOceanSize) + "," +
                   std::to_string(kLimitOceanSize) + line.substr(size_end);
        }
        text += line + "\n";
    }
    return text;
}

// The islands a frame has room for beside the game's other world files, as the readers count them.
int64_t islands_at_the_limit() {
    char here[4096];
    if (getcwd(here, sizeof here) == nullptr || chdir(BENCH_RUN_DIR) != 0)
        return 0;
    int64_t room = 0;
    if (read_currents().ok && read_sprites().ok && read_fish().ok && read_predators().ok)
        room = world_frame_room(world_counts(), &WorldCounts::islands);
    free_world();
    return chdir(here) == 0 ? room : 0;
}

std::vector<BenchFile> limit_world() {
    const int64_t islands = islands_at_the_limit();
    std::string text = "#:" + std::to_string(islands) + "\n";
    for (int64_t i = 0; i < islands; ++i) {
        text += "i:1,1,0," + std::to_string(kFirstIslandSprite + i % kIslandSprites) + ",0,0\n";
    }
    return {{"bmp/ocean.elf", small_ocean()},
            {"bmp/islands.elf", text},
            {"bmp/fish.bmp", opaque_sheet()}};
}

void limit_frame_end(int frame) {
    islands_counted = true;
    if (frame == kGatherFrame)
        active_predators = predator_count;
    revive_and_count(frame);
}

// The music loops on the mixer's channel of its slot during play.
bool music_playing() {
    return Mix_Playing(kSlotMusic) != 0;
}

std::string formatted_islands(double in_view) {
    char text[48];
    std::snprintf(text, sizeof text, "%.1f islands, ", in_view);
    return text;
}

std::string describe_corvanta() {
    if (counted_frames == 0)
        return "";
    char text[160];
    if (minimap_visible != 0) {
        int living = 0;
        for (int j = 1; j < fish_count; ++j)
            living += fish_table[j].state >= 0 ? 1 : 0;
        std::snprintf(text, sizeof text,
                      "mini-map of %d fish and %d predators, %d saves, %d kills, player caught %d "
                      "times",
                      living, static_cast<int>(active_predators), static_cast<int>(saves),
                      static_cast<int>(kills), revivals);
        return text;
    }
    const std::string islands =
        islands_counted ? formatted_islands(static_cast<double>(island_sum) / counted_frames) : "";
    std::snprintf(text, sizeof text,
                  "%s%.1f fish and %.1f predators in view on average, %d saves, %d kills, "
                  "player caught %d times",
                  islands.c_str(), static_cast<double>(fish_sum) / counted_frames,
                  static_cast<double>(predator_sum) / counted_frames, static_cast<int>(saves),
                  static_cast<int>(kills), revivals);
    return text;
}

}  // namespace

const GameBench& game_bench() {
    static const GameBench bench = [] {
        GameBench b;
        b.game = "corvanta";
        b.budget = 11e6;  // 200 MHz x 55 ms
        b.budget_label = "11 M per 55 ms";
        b.frame_ms = kFramePeriod;
        b.run_entries = {"bmp", "wav"};
        b.scenarios = {
            {"play", "play.pad", kWarmup, play_frame_end},
            {"minimap", "minimap.pad", kWarmup, play_frame_end},
            {"limit", "play.pad", kWarmup, limit_frame_end, 0, limit_world},
        };
        b.pacer = Pacer::frame_pace;
        b.period_ms = kFramePeriod;
        b.music_playing = music_playing;
        b.run = run_corvanta;
        b.describe = describe_corvanta;
        return b;
    }();
    return bench;
}
