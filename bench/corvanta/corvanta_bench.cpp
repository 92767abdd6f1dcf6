// corvanta's frame benchmark, on the game's 24-bit screen: play with a school of fish and every
// predator around the player, and the same with the mini-map shown. A frame is everything from
// one flip to the next: the world's step and its drawing, the pad, and the frame's pacing.
#include <SDL_mixer.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "bench/runner/frame_bench.h"
#include "game_state.h"
#include "sound_bank.h"
#include "startup.h"
#include "world.h"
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

void play_frame_end(int frame) {
    if (frame == kGatherFrame)
        gather_around_player();
    if (frame >= kGatherFrame)
        hold_predators();
    // The player's fish lives on (a catch would end the play and start the game-over screens);
    // what the catch drew and played in its frame stays, and the music the catch halted starts
    // again, as at a new play.
    if (player().state < 0) {
        player().state = kAlive;
        sound_loop(kSlotMusic);
        ++revivals;
    }
    if (frame <= kWarmup)
        return;
    ++counted_frames;
    for (int j = 1; j < fish_count; ++j) {
        if (fish_table[j].state >= 0 && in_view(fish_table[j].x, fish_table[j].y))
            ++fish_sum;
    }
    for (int k = 0; k < active_predators; ++k) {
        if (in_view(predator_table[k].x, predator_table[k].y))
            ++predator_sum;
    }
}

// The music loops on the mixer's channel of its slot during play.
bool music_playing() {
    return Mix_Playing(kSlotMusic) != 0;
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
    std::snprintf(text, sizeof text,
                  "%.1f fish and %.1f predators in view on average, %d saves, %d kills, "
                  "player caught %d times",
                  static_cast<double>(fish_sum) / counted_frames,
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
