// The frame benchmark shared by every game. A game's bench/GAME/GAME_bench.cpp describes its
// scenarios in a GameBench and runs the game from start-up as its main does, with the bench's
// clock behind it and bench_frame_end at the end of each frame. The program bin/GAME_bench then
// runs each scenario twice in a folder of its own, natively (final screen, peak memory) and under
// callgrind, which counts instructions only between the end of one frame and the end of the
// next, and prints one line per scenario: the frame's own count, and beside it what a frame costs
// the handheld besides (its flip to a 16-bit display, the sound thread's mixing for the frame's
// time) and what the game's pacer makes of it all (the frames a second and the processor's busy
// share, all_in.h).
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bench/runner/all_in.h"
#include "bench/runner/pacer_model.h"
#include "platform/clock.h"
#include "platform/refresh_pacer.h"

// Every scenario starts the C library's generator from this seed (the game seeds it after its
// start-up, where it would use the time).
constexpr unsigned kBenchRandomSeed = 12345;
// Frames measured in a scenario unless --frames says otherwise.
constexpr int kBenchMeasuredFrames = 300;
// A display refresh, in milliseconds: the period of a game that flips at the refresh.
constexpr double kRefreshPeriodMs = 1000.0 / kRefreshRateHz;

// A data file of a scenario's own: its path in run/GAME/ ("bmp/islands.elf") and its content,
// which stands there in place of the game's file.
struct BenchFile {
    std::string path;
    std::string text;
};

struct BenchScenario {
    std::string name;       // as printed and kept in the baseline, e.g. "play"
    std::string script;     // its pad script, a file in bench/GAME/
    int warmup_frames = 1;  // frames before the measured ones (1 or more: the first holds start-up)
    // Called at the end of each frame (numbered from 1), outside the count, to hold game state
    // that the scenario needs and a player would take too long to reach (a high level, say), or
    // to note what happened for the description. May be null.
    void (*between_frames)(int frame) = nullptr;
    // The pacer's period in this scenario in milliseconds, where it is not the game's
    // (GameBench::period_ms); 0 when it is.
    double period_ms = 0;
    // The scenario's own data files (a worst file the game's limits let load, say), made when its
    // folder is made; the game's other files are linked beside them. May be null.
    std::vector<BenchFile> (*own_files)() = nullptr;
};

struct GameBench {
    std::string game;          // "pondtrail"
    double budget = 0;         // instructions per frame on the handheld: 200 MHz x frame time
    std::string budget_label;  // how the budget reads, e.g. "6.6 M per 33 ms"
    uint32_t frame_ms = 0;  // one frame's length: the bench clock moves by it at each frame's end
    // Files and folders of run/GAME/ the game reads ("bmp", "quindo/bg.png"), never its score file.
    std::vector<std::string> run_entries;
    std::vector<BenchScenario> scenarios;
    // Runs the game from start-up, as its main does, with bench_clock() as its clock and
    // bench_frame_end(screen) where it flips a finished frame. The display stand-in has both
    // already (display_flip ends the frame); a game with seams of its own puts them there. The
    // scenario ends inside bench_frame_end; a return from here means the game ended first, which
    // fails the scenario.
    void (*run)() = nullptr;
    // A few words on the game's state at the end (the busy state the scenario meant to reach),
    // printed after the figures. May be null.
    std::string (*describe)() = nullptr;
    // Hands one scripted press or release to the game. Null: a joystick 0 button event is queued,
    // as the pad delivers it.
    void (*deliver)(int button, bool pressed) = nullptr;
    // How the game paces its frames on the handheld: its pacer and the pacer's period in
    // milliseconds. The bench's clock moves a whole frame_ms at every frame's end, so the pacer
    // never waits in the bench: each game states it from its code, and the frame rate and busy
    // share come from the pacer's model (pacer_model.h), which the pacers' own code is held to.
    Pacer pacer = Pacer::frame_pace;
    double period_ms = 0;
    // True while the game's music plays, asked at the end of each measured frame. Null: SDL_mixer's
    // music stream plays (Mix_PlayingMusic).
    bool (*music_playing)() = nullptr;
};

// What each game's bench file defines.
const GameBench& game_bench();

// The bench's millisecond clock: it moves only when the game sleeps and at each frame's end.
Clock bench_clock();

// bench_clock() for a game that waits for a button before its first frame (title pictures,
// help): until the first frame has ended, each sleep first presses and releases START, as a
// player who hurries through them would.
Clock bench_clock_pressing_start();

// The end of a frame, with the screen it shows: called where the game flips. Stops the count,
// delivers the next frame's scripted input, and after the last measured frame records the
// screen's checksum and ends the program.
void bench_frame_end(SDL_Surface* screen);

// bench_frame_end in the form of SDL_Flip (returns 0), for a game's flip seam.
int bench_flip(SDL_Surface* screen);

// The program's main: `script_dir` holds the scenarios' pad scripts, `run_dir` the game's data.
int run_frame_bench(int argc, char** argv, const GameBench& bench, const std::string& script_dir,
                    const std::string& run_dir);
