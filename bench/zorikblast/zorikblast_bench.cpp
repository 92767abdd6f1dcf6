// zorikblast's frame benchmark: play against a full formation (eight columns of six rows, as from
// world 25 on), with the ship's and the enemies' shots flying and explosions burning, on the
// game's 16-bit screen. The game steps once per flip; a frame is everything from one flip to the
// next: the state's step (stars, pad, ship, shots, formation, explosions, drawing).
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "assets.h"
#include "bench/runner/frame_bench.h"
#include "game.h"
#include "game_clock.h"
#include "pad.h"
#include "startup.h"
#include "state_frames.h"

namespace {

// The bench's clock moves 17 ms a frame, about the display's 60 Hz.
constexpr uint32_t kFrameMs = 17;
// The world whose formation the play meets: the first with eight columns of six rows.
constexpr int32_t kFullFormationWorld = 25;
// Frames before the measured ones: the title, the world's intro (250 steps), the first of play.
constexpr int kWarmup = 260;

// The pad as the script holds it; each step's update pumps SDL's events, as the platform's pad
// does.
class ScriptedPad : public PadSource {
public:
    void update() override { SDL_PumpEvents(); }
    int held(int button) override {
        return button >= 0 && button < kPadButtonCount ? held_[button] : 0;
    }
    void set(int button, bool pressed) {
        if (button >= 0 && button < kPadButtonCount)
            held_[button] = pressed ? 1 : 0;
    }

private:
    std::array<int, kPadButtonCount> held_{};
};

ScriptedPad scripted_pad;

void deliver_to_pad(int button, bool pressed) {
    scripted_pad.set(button, pressed);
}

Game* game_in_play = nullptr;  // the game that run_zorikblast runs

// As main does, with the bench's clock and pad.
void run_zorikblast() {
    set_game_clock(bench_clock());
    set_pad_source(&scripted_pad);
    if (!start_system())
        return;
    load_assets_or_exit();
    std::srand(kBenchRandomSeed);
    static Game game;
    game_in_play = &game;
    start_run(game);
    for (;;)
        main_loop_pass(game);
}

// What the scenario saw over its measured frames.
int counted_frames = 0;
int enemy_sum = 0;
int player_shot_sum = 0;
int enemy_shot_sum = 0;
int explosion_sum = 0;

// The world's intro sets up the formation of game.world at its end: the bench makes it world 25's.
void formation_frame(int frame) {
    Game& game = *game_in_play;
    if (game.gamestate == kStateIntro)
        game.world = kFullFormationWorld;
    if (frame <= kWarmup)
        return;
    ++counted_frames;
    enemy_sum += game.enemies_left;
    player_shot_sum += active_player_shots(game);
    enemy_shot_sum += active_enemy_shots(game);
    explosion_sum += active_explosions(game.explosion);
}

std::string describe_zorikblast() {
    if (counted_frames == 0)
        return "";
    const Game& game = *game_in_play;
    const double n = counted_frames;
    char text[200];
    std::snprintf(text, sizeof text,
                  "world %d, %.1f enemies, %.1f ship shots, %.1f enemy shots and %.1f explosions "
                  "on average, %d lives left",
                  static_cast<int>(game.world), enemy_sum / n, player_shot_sum / n,
                  enemy_shot_sum / n, explosion_sum / n, static_cast<int>(game.lives));
    return text;
}

}  // namespace

const GameBench& game_bench() {
    static const GameBench bench = [] {
        GameBench b;
        b.game = "zorikblast";
        b.budget = 3.3e6;  // 200 MHz / 60 flips a second
        b.budget_label = "3.3 M per 60 Hz";
        b.frame_ms = kFrameMs;
        b.run_entries = {"gfx", "sfx"};
        b.scenarios = {
            {"formation", "formation.pad", kWarmup, formation_frame},
        };
        // display_flip: one step per flip, flips paced to the 60 Hz refresh.
        b.pacer = Pacer::refresh_pacer;
        b.period_ms = kRefreshPeriodMs;
        b.run = run_zorikblast;
        b.describe = describe_zorikblast;
        b.deliver = deliver_to_pad;
        return b;
    }();
    return bench;
}
