// pondtrail's frame benchmark: the splash screen, the main menu over the water, and play at a
// high level with the screen full of enemies and a moving trail. A frame is everything from one
// flip to the next: the frame loop's pass (water, screen, updates, drawing) and end_frame.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "assets.h"
#include "bench/runner/frame_bench.h"
#include "game.h"
#include "system.h"

namespace {

constexpr int32_t kPlayLevel = 30;      // spawns every 12 frames: about eleven enemies on screen
constexpr int kPlayWarmupFrames = 300;  // from the start to a screen full of enemies

// As main does, with the bench's clock and flip.
void run_pondtrail() {
    if (!init_system() || !load_assets())
        return;
    std::srand(kBenchRandomSeed);
    system_hooks = SystemHooks{bench_clock(), bench_flip};
    frame_timer.start();
    run_game();
}

// What the play scenario saw: the first frame at whose end the player was dead (0 while it lives),
// and the enemies on screen summed over the measured frames.
int death_frame = 0;
int counted_frames = 0;
int living_sum = 0;
int dying_sum = 0;

void count_enemies(int& living, int& dying) {
    living = 0;
    dying = 0;
    for (EnemyNode* node = enemy_list->first; node != nullptr; node = node->next)
        ++(node->enemy->dying ? dying : living);
}

// Reaching level 30 takes 5,800 frames of play; the scenario plays its game there throughout.
void hold_play_level(int frame) {
    if (enemy_list == nullptr || player == nullptr)
        return;
    enemy_list->level = kPlayLevel;
    if (player->dead && death_frame == 0)
        death_frame = frame;
    if (frame > kPlayWarmupFrames) {
        int living = 0;
        int dying = 0;
        count_enemies(living, dying);
        ++counted_frames;
        living_sum += living;
        dying_sum += dying;
    }
}

// What the play scenario reached over its measured frames; nothing for the other scenarios.
std::string describe_pondtrail() {
    if (counted_frames == 0 || enemy_list == nullptr || player == nullptr)
        return "";
    char text[160];
    std::snprintf(
        text, sizeof text, "level %d, %.1f enemies and %.1f dying on average, player %s, score %d",
        static_cast<int>(enemy_list->level), static_cast<double>(living_sum) / counted_frames,
        static_cast<double>(dying_sum) / counted_frames,
        player->dead ? ("dead from frame " + std::to_string(death_frame)).c_str() : "alive",
        static_cast<int>(score));
    return text;
}

}  // namespace

const GameBench& game_bench() {
    static const GameBench bench = [] {
        GameBench b;
        b.game = "pondtrail";
        b.budget = 6.6e6;  // 200 MHz x 33 ms
        b.budget_label = "6.6 M per 33 ms";
        b.frame_ms = kFrameMilliseconds;
        b.run_entries = {"data"};
        b.scenarios = {
            {"splash", "splash.pad", 1, nullptr},
            {"menu", "menu.pad", 10, nullptr},
            {"play", "play.pad", kPlayWarmupFrames, hold_play_level},
        };
        // end_frame waits until 33 ms have passed since the end of the previous frame's wait.
        b.pacer = Pacer::end_frame;
        b.period_ms = kFrameMilliseconds;
        b.run = run_pondtrail;
        b.describe = describe_pondtrail;
        return b;
    }();
    return bench;
}
