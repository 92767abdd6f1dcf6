// quindo's frame benchmark: a game late in its course, the blocks at the speed of its ninetieth
// second, the player dodging them, on the game's 16-bit screen at 60 frames a second. A frame is
// everything from one flip to the next: the play loop's pass (background, motion, hits, blocks,
// HUD) with its one event.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/runner/frame_bench.h"
#include "menu.h"
#include "play.h"
#include "system.h"
#include "timer.h"

namespace {

// The bench's clock moves 17 ms a frame, about the 60 frames a second of the frame-rate manager.
constexpr uint32_t kFrameMs = 17;
// At the end of this frame play has begun (the menu, PLAY and the countdown skipped lie before
// it); the bench then puts the game where it would be after kLateSeconds of survival.
constexpr int kLateFrame = 52;
constexpr int kLateSeconds = 90;
constexpr int kWarmup = 60;

// The frame-rate manager's wait: the bench's clock moves at each frame's end instead.
void no_frame_wait() {}

// The console's menu program is not started from a benchmark.
int no_console_menu() {
    return -1;
}

// As main does, with the bench's clock, frame end and seed.
void run_quindo() {
    game_clock = bench_clock();
    system_hooks = SystemHooks{no_frame_wait, bench_flip, no_console_menu};
    if (!start_system())
        return;
    std::srand(kBenchRandomSeed);
    run_game();
}

// What the scenario saw.
bool made_late = false;
int caught_frame = 0;  // the first frame that ended with the game lost, 0 while it goes on

// The game as after kLateSeconds of survival: every block nine steps of speed faster, the
// survival clock that far on, and the next speed-up ten seconds away.
void make_late() {
    for (GameObject& o : objects) {
        o.speed_x += kSpeedUpStep * (kLateSeconds / kSpeedUpSeconds);
        o.speed_y += kSpeedUpStep * (kLateSeconds / kSpeedUpSeconds);
    }
    game_start_ticks -= kLateSeconds * 1000;
    last_speed_up = game_ticks();
    made_late = true;
}

void late_game_frame(int frame) {
    if (frame == kLateFrame)
        make_late();
    if (made_late && game_over != 0 && caught_frame == 0)
        caught_frame = frame;
}

std::string describe_quindo() {
    if (!made_late)
        return "";
    char text[160];
    std::snprintf(
        text, sizeof text, "survival clock %d s, player at speed %.0f, enemies at %.0f, player %s",
        survival_seconds(), static_cast<double>(objects[kPlayer].speed_x),
        static_cast<double>(objects[kEnemy1].speed_x),
        caught_frame == 0 ? "free" : ("caught at frame " + std::to_string(caught_frame)).c_str());
    return text;
}

}  // namespace

const GameBench& game_bench() {
    static const GameBench bench = [] {
        GameBench b;
        b.game = "quindo";
        b.budget = 3.3e6;  // 200 MHz / 60 frames a second
        b.budget_label = "3.3 M per 60 fps";
        b.frame_ms = kFrameMs;
        // Every file of the game's folder but its score file.
        b.run_entries = {"quindo/Nationalyze-ALP.ttf", "quindo/bg.png",
                         "quindo/e1sprite.png",        "quindo/e2sprite.png",
                         "quindo/e3sprite.png",        "quindo/e4sprite.png",
                         "quindo/music1.ogg",          "quindo/music2.ogg",
                         "quindo/p1sprite.png",        "quindo/speech_countdown.wav",
                         "quindo/speech_credits.wav",  "quindo/speech_gameover.wav",
                         "quindo/speech_play.wav",     "quindo/speech_quit.wav",
                         "quindo/speech_scores.wav",   "quindo/splashscreen.png",
                         "quindo/vapterinlogo.png"};
        b.scenarios = {
            {"late", "late.pad", kWarmup, late_game_frame},
        };
        // SDL_gfx's frame-rate manager at 60 frames a second.
        b.pacer = Pacer::framerate_delay;
        b.period_ms = 1000.0 / kFramesPerSecond;
        b.run = run_quindo;
        b.describe = describe_quindo;
        return b;
    }();
    return bench;
}
