// The playing bot: plays corvanta on its real data through the game's own input (pad events in
// SDL's queue) and reports each run. It runs the game's own frame loop, game over and name entry,
// with a clock that moves only when the game waits, so a run takes no longer than its work.
//
// Usage: corvanta_bot DATA_DIR [RUNS [SHOTS_DIR]]. Exit status 0 when at least one run entered
// the top ten and at least one was lost to the predators below it. With SHOTS_DIR the screen of
// the first run is saved there as BMP pictures: in play, at game over and in the name entry.
#include <SDL.h>
#include <SDL_mixer.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bot_player.h"
#include "font.h"
#include "frame_loop.h"
#include "framework/frame_pacer.h"
#include "framework/sound_table.h"
#include "game_over.h"
#include "game_state.h"
#include "name_entry.h"
#include "platform/pad_button_event.h"
#include "platform/pad_buttons.h"
#include "screens.h"
#include "sound_bank.h"
#include "startup.h"
#include "tests/bot_support/pad_presses.h"
#include "topten.h"
#include "world.h"
#include "world_files.h"

namespace fs = std::filesystem;

namespace {

// What the bot is doing, so that its hand knows which buttons to press when the game waits.
enum class Phase { start_screen, play, game_over, name_entry };

struct BotState {
    Phase phase = Phase::start_screen;
    uint32_t now = 0;
    uint32_t phase_start = 0;
    bool pressed = false;  // the one press of a waiting phase has been made
    int name_step = 0;
    std::vector<int> name_presses;
    BotPlayer* player = nullptr;
    std::string shots;  // where to save pictures of the screen, or empty
} bot;

void save_shot(const char* name) {
    if (!bot.shots.empty())
        SDL_SaveBMP(screen, (bot.shots + "/" + name + ".bmp").c_str());
}

void enter_phase(Phase phase) {
    bot.phase = phase;
    bot.phase_start = bot.now;
    bot.pressed = false;
    bot.name_step = 0;
}

// The bot's hand: the game calls its clock's delay whenever it waits, once per frame in play.
void hand() {
    switch (bot.phase) {
    case Phase::start_screen:
        if (!bot.pressed && bot.now - bot.phase_start > 200) {
            tap_pad_button(kPadStart);
            bot.pressed = true;
        }
        break;
    case Phase::play:
        if (frame_counter == 300)
            save_shot("play");
        for (const PadAction& a : bot.player->play_frame())
            push_pad_button_event(a.button, a.pressed);
        break;
    case Phase::game_over:
        // After the game-over pause: START, on to the closing sequence.
        if (!bot.pressed && bot.now - bot.phase_start > 1100) {
            save_shot("game_over");
            tap_pad_button(kPadStart);
            bot.pressed = true;
        }
        break;
    case Phase::name_entry:
        // One button every 20 ms: the entry takes one event per frame.
        if (bot.now - bot.phase_start > 20u * static_cast<uint32_t>(bot.name_step + 1) &&
            bot.name_step < static_cast<int>(bot.name_presses.size())) {
            if (bot.name_step + 1 == static_cast<int>(bot.name_presses.size()))
                save_shot("name_entry");
            tap_pad_button(bot.name_presses[bot.name_step++]);
        }
        break;
    }
}

uint32_t bot_ticks() {
    return bot.now;
}

void bot_delay(uint32_t ms) {
    bot.now += ms;
    hand();
}

struct RunResult {
    unsigned seed;
    int frames;
    double seconds;  // of play, on the game's own clock
    int saves_made;
    int kills;
    int final_score;
    const char* ending;
    bool top_ten;
};

RunResult play_once(unsigned seed, int frame_limit) {
    std::srand(seed);
    free_world();
    load_currents();
    load_sprites();
    load_fish();
    load_predators();
    load_islands();
    game_state_reset();
    wait_clock = Clock{bot_ticks, bot_delay};
    frame_clock = Clock{bot_ticks, bot_delay};
    next_frame_ticks = 0;
    current_entry_reset();
    std::remove("topten");
    std::memset(score_table, 0, sizeof score_table);
    load_scores();

    BotPlayer player(frame_limit);
    bot.player = &player;
    enter_phase(Phase::start_screen);
    show_save_the_fish();
    sound_halt(kSlotAttract);
    sound_loop(kSlotMusic);

    enter_phase(Phase::play);
    run_play();
    RunResult result{seed, frame_counter, (bot.now - bot.phase_start) / 1000.0, score, kills, 0,
                     "",   false};
    if (player.quit_pressed())
        result.ending = "ended by the bot";
    else if (kills > saves)
        result.ending = "kills above saves";
    else
        result.ending = "eaten";

    enter_phase(Phase::game_over);
    const bool restarted = game_over();
    result.final_score = score;
    if (!restarted && score_qualifies() == 1) {
        enter_phase(Phase::name_entry);
        bot.name_presses = name_entry_presses("BOT", kPadA);
        result.top_ten = enter_name(screen) == 1 && std::strcmp(score_table[0].name, "BOT") == 0;
        show_scores(screen);
        save_shot("top_ten");
    }
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: corvanta_bot DATA_DIR [RUNS]\n");
        return 2;
    }
    const int runs = argc > 2 ? std::atoi(argv[2]) : 12;
    if (argc > 3)
        bot.shots = fs::absolute(argv[3]).string();
    // The bot plays in a copy of the data, so the real table of best results is never touched.
    const fs::path work = fs::temp_directory_path() / ("corvanta-bot-" + std::to_string(getpid()));
    fs::remove_all(work);
    fs::copy(argv[1], work, fs::copy_options::recursive);
    fs::current_path(work);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    sound_open();
    if (SDL_Init(SDL_INIT_AUDIO | SDL_INIT_VIDEO | SDL_INIT_JOYSTICK) < 0) {
        std::fprintf(stderr, "Init err: %s.\n", SDL_GetError());
        return 1;
    }
    screen = open_game_screen();
    set_full_clip(screen);
    font_load();
    load_sheets();

    const int frame_limit = 6000;
    int top_ten = 0, lost = 0, best = 0;
    double score_sum = 0, seconds_sum = 0;
    std::printf("%-6s %-7s %-7s %-6s %-6s %-6s %-20s %s\n", "seed", "frames", "time/s", "saves",
                "kills", "score", "ending", "top ten");
    for (int r = 0; r < runs; ++r) {
        const RunResult res = play_once(1000u + static_cast<unsigned>(r), frame_limit);
        std::printf("%-6u %-7d %-7.1f %-6d %-6d %-6d %-20s %s\n", res.seed, res.frames, res.seconds,
                    res.saves_made, res.kills, res.final_score, res.ending,
                    res.top_ten ? "yes" : "no");
        std::fflush(stdout);
        bot.shots.clear();  // pictures of the first run only
        top_ten += res.top_ten ? 1 : 0;
        lost += (!res.top_ten && std::strcmp(res.ending, "ended by the bot") != 0) ? 1 : 0;
        best = res.final_score > best ? res.final_score : best;
        score_sum += res.final_score;
        seconds_sum += res.seconds;
    }
    std::printf(
        "runs %d: %d entered the top ten, %d lost to the predators below it; mean score %.1f, "
        "best %d, mean play %.1f s\n",
        runs, top_ten, lost, score_sum / runs, best, seconds_sum / runs);

    Mix_HaltChannel(-1);
    sound_shutdown();
    free_world();
    SDL_Quit();
    fs::current_path(fs::temp_directory_path());
    fs::remove_all(work);
    return (top_ten > 0 && lost > 0) ? 0 : 1;
}
