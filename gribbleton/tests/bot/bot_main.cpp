// The playing bot: plays gribbleton on its real data through the game's own input (pad events in
// SDL's queue) and reports each run. It runs the game's own help screens, frame loop and name
// entry, with a clock that moves only when the game waits, so a run takes no longer than its work.
//
// Usage: gribbleton_bot DATA_DIR [RUNS [FRAMES [LEVELS]]]. Each run starts the C library's
// generator from its own seed (the game never seeds it) and plays at most FRAMES frames; a won
// game goes on to the name entry. Exit status 0 when every run won at least LEVELS levels.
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
#include "dead_overlay.h"
#include "draw_sprites.h"
#include "end_sequence.h"
#include "enemies.h"
#include "font.h"
#include "frame_loop.h"
#include "framework/frame_pacer.h"
#include "framework/sound_table.h"
#include "frogs.h"
#include "game_globals.h"
#include "help.h"
#include "level_map.h"
#include "level_table.h"
#include "message_log.h"
#include "panel.h"
#include "platform/pad_button_event.h"
#include "platform/pad_buttons.h"
#include "sprite_types.h"
#include "startup.h"
#include "tests/bot_support/pad_presses.h"
#include "topten.h"
#include "topten_pictures.h"

namespace fs = std::filesystem;

namespace {

// What the bot is doing, so that its hand knows which buttons to press when the game waits.
enum class Phase { waits, play, name_entry };

struct BotState {
    Phase phase = Phase::waits;
    uint32_t now = 0;
    size_t name_step = 0;
    std::vector<int> name_presses;
    BotPlayer* player = nullptr;
    int16_t best_level = 1;  // the highest level reached; 9 once level 8 is won
    uint32_t play_start = 0;
    uint32_t last_level_reached = 0;  // play time when level 8 was first reached; 0 before
} bot;

// The highest level reached. START on level 8 sends the game back to level 3, so the level in
// play can fall.
void note_level() {
    if (level_number > bot.best_level) {
        bot.best_level = level_number;
        if (level_number == kLastLevel)
            bot.last_level_reached = bot.now - bot.play_start;
    }
}

// The bot's hand: the game calls its clock's delay whenever it waits, once per frame in play and
// in the name entry, and at every empty poll of a wait for a button.
void hand() {
    switch (bot.phase) {
    case Phase::waits: tap_pad_button(kPadStart); break;
    case Phase::play:
        note_level();
        for (const PadAction& a : bot.player->play_frame())
            push_pad_button_event(a.button, a.pressed);
        break;
    case Phase::name_entry:
        // The entry takes one event a frame: one press, then its release.
        if (bot.name_step < 2 * bot.name_presses.size()) {
            push_pad_button_event(bot.name_presses[bot.name_step / 2], bot.name_step % 2 == 0);
            ++bot.name_step;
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

// Frees what start-up loaded, so that the next run loads it afresh.
void free_play_state() {
    font_free();
    panel_free();
    dead_overlay_free();
    topten_pictures_free();
    sprites_free();
    level_free();
}

struct RunResult {
    unsigned seed;
    int frames;
    double seconds;        // of play, on the game's own clock
    double last_level_at;  // seconds of play to reach level 8, or 0
    int levels_won;
    int frogs_used;
    int restarts;
    const char* ending;
    bool top_ten;
};

RunResult play_once(unsigned seed, int frame_limit) {
    std::srand(seed);
    game_globals_reset();
    current_entry_reset();
    message_log_clear();
    current_palette = 0;
    topten_frame = 0;
    topten_cycles = 0;
    dead_overlay_counter = 0;
    ai_tick = 0;
    frame_ticks = 0;
    next_frame_ticks = 0;
    bot = BotState{};
    frame_clock = Clock{bot_ticks, bot_delay};
    std::remove("topten");
    std::memset(score_table, 0, sizeof score_table);
    load_scores();

    // As start-up does from the second picture on, then the help screens with START at each wait.
    load_play_state();
    frog_scatter_all();
    sound_play(0, -1);
    show_help();

    BotPlayer player(frame_limit);
    bot.player = &player;
    bot.phase = Phase::play;
    bot.play_start = bot.now;
    run_frame_loop();
    note_level();

    RunResult result{seed,
                     0,
                     (bot.now - bot.play_start) / 1000.0,
                     bot.last_level_reached / 1000.0,
                     bot.best_level - 1,
                     frog_table[player_frog].frogs_used,
                     player.restarts(),
                     "",
                     false};
    result.frames = player.frames();
    if (level_number > kLastLevel) {
        result.ending = "all eight won";
        if (score_qualifies()) {
            bot.phase = Phase::name_entry;
            bot.name_presses = name_entry_presses("BOT", kPadB);
            run_name_entry();
            for (const ScoreEntry& entry : score_table) {
                result.top_ten = result.top_ten || (std::strcmp(entry.name, "BOT") == 0 &&
                                                    entry.time == current_entry.time);
            }
        }
    } else {
        result.ending = "frame limit";
    }
    bot.phase = Phase::waits;
    free_play_state();
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: gribbleton_bot DATA_DIR [RUNS [FRAMES [LEVELS]]]\n");
        return 2;
    }
    const int runs = argc > 2 ? std::atoi(argv[2]) : 6;
    const int frame_limit = argc > 3 ? std::atoi(argv[3]) : 30000;
    const int levels_needed = argc > 4 ? std::atoi(argv[4]) : 1;
    // The bot plays in a copy of the data, so the real table of best results is never touched.
    const fs::path work =
        fs::temp_directory_path() / ("gribbleton-bot-" + std::to_string(getpid()));
    fs::remove_all(work);
    fs::copy(argv[1], work, fs::copy_options::recursive);
    fs::current_path(work);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    sound_enabled = 1;
    sound_init();
    if (SDL_Init(SDL_INIT_AUDIO | SDL_INIT_VIDEO | SDL_INIT_JOYSTICK) < 0) {
        std::fprintf(stderr, "Init err: %s.\n", SDL_GetError());
        return 1;
    }
    screen = open_game_screen();
    if (screen == nullptr || SDL_SetColorKey(screen, SDL_SRCCOLORKEY, kTransparentColour) != 0) {
        std::fprintf(stderr, "gribbleton_bot: no screen: %s\n", SDL_GetError());
        return 1;
    }
    SDL_SetClipRect(screen, &clip_rect);

    int won_needed = 0, reached_last = 0, won_all = 0, top_ten = 0, levels_sum = 0;
    double seconds_sum = 0;
    std::printf("%-6s %-7s %-7s %-7s %-8s %-6s %-9s %-14s %s\n", "seed", "frames", "time/s",
                "levels", "to L8/s", "frogs", "restarts", "ending", "top ten");
    for (int r = 0; r < runs; ++r) {
        const RunResult res = play_once(1000u + static_cast<unsigned>(r), frame_limit);
        std::printf("%-6u %-7d %-7.1f %-7d %-8.1f %-6d %-9d %-14s %s\n", res.seed, res.frames,
                    res.seconds, res.levels_won, res.last_level_at, res.frogs_used, res.restarts,
                    res.ending, res.top_ten ? "yes" : "no");
        std::fflush(stdout);
        won_needed += res.levels_won >= levels_needed ? 1 : 0;
        reached_last += res.levels_won >= kLastLevel - 1 ? 1 : 0;
        won_all += res.levels_won >= kLastLevel ? 1 : 0;
        top_ten += res.top_ten ? 1 : 0;
        levels_sum += res.levels_won;
        seconds_sum += res.seconds;
    }
    std::printf(
        "runs %d: %d won %d level(s) or more, %d reached level 8, %d won all eight, %d entered the "
        "top ten; mean levels won %.1f, mean play %.1f s\n",
        runs, won_needed, levels_needed, reached_last, won_all, top_ten,
        static_cast<double>(levels_sum) / runs, seconds_sum / runs);

    Mix_HaltChannel(-1);
    sound_close();
    SDL_Quit();
    fs::current_path(fs::temp_directory_path());
    fs::remove_all(work);
    return runs > 0 && won_needed == runs ? 0 : 1;
}
