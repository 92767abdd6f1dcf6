// The playing bot's run: the real game on its built data, headless, from the splash screen to
// EXIT, played by the bot through the pad alone. The game's clock moves only when the game waits,
// so a frame takes no longer than its work, and every game starts from a random seed of its own.
//
// Usage: pondtrail_bot RUN_DIR [GAMES [LEVEL [SEED]]]. The bot plays GAMES games (10) on the seeds
// from SEED (1000) on. Exit status 0 when every game reached the enemies' level LEVEL (35) before
// the player was caught, and every game's score was saved in "scores.dat" under the bot's name.
#include <SDL.h>
#include <SDL_mixer.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "assets.h"
#include "game.h"
#include "high_scores.h"
#include "platform/display.h"
#include "pond_bot.h"
#include "system.h"

namespace fs = std::filesystem;

namespace {

constexpr int64_t kFrameLimit = 200000;  // a bot stuck on a screen ends the game here

PondBot* bot = nullptr;
uint32_t now = 1000;  // milliseconds, as if SDL had run for a second

uint32_t bot_ticks() {
    return now;
}
void bot_delay(uint32_t ms) {
    now += ms;
}

// The finished frame goes to the screen; then the bot looks at it and presses for the next.
int bot_flip(SDL_Surface* surface) {
    const int result = display_show(surface);  // the flip without its refresh wait
    bot->on_frame();
    // The game's own way out for a signal: the loops end as at EXIT.
    if (bot->frames() == kFrameLimit)
        std::raise(SIGTERM);
    return result;
}

// The table as the game saved it.
bool read_saved_table(ScoreEntry (&table)[kScoreCount]) {
    uint8_t bytes[kScoreFileSize] = {};
    std::ifstream file(kScoreFileName, std::ios::binary);
    if (!file.read(reinterpret_cast<char*>(bytes), sizeof bytes))
        return false;
    scores_from_bytes(bytes, table);
    return true;
}

// Whether the saved table holds `score` under the bot's name (later games may have moved it down).
bool saved(const ScoreEntry (&table)[kScoreCount], int32_t score) {
    for (const ScoreEntry& entry : table) {
        char name[kNameSize + 1];
        name_to_text(entry.name, name);
        if (entry.score == score && std::strcmp(name, PondBot::kName) == 0)
            return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 5) {
        std::fprintf(stderr, "usage: pondtrail_bot RUN_DIR [GAMES [LEVEL [SEED]]]\n");
        return 2;
    }
    const int games = argc > 2 ? std::atoi(argv[2]) : 10;
    const int32_t level = argc > 3 ? std::atoi(argv[3]) : 35;
    const unsigned first_seed = argc > 4 ? static_cast<unsigned>(std::atoi(argv[4])) : 1000;
    if (games < 1 || games > kScoreCount || level < 1) {
        std::fprintf(stderr, "pondtrail_bot: GAMES must be 1 to %d and LEVEL at least 1\n",
                     kScoreCount);
        return 2;
    }
    // The bot plays in a copy of the data with no table yet, so a player's table is never
    // touched and every run starts alike.
    const fs::path work = fs::temp_directory_path() / ("pondtrail-bot-" + std::to_string(getpid()));
    fs::remove_all(work);
    fs::copy(argv[1], work, fs::copy_options::recursive);
    fs::remove(work / kScoreFileName);
    fs::current_path(work);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    if (!init_system() || !load_assets())
        return 2;
    PondBot player(games, first_seed);
    bot = &player;
    system_hooks = SystemHooks{Clock{bot_ticks, bot_delay}, bot_flip};
    frame_timer.start();
    run_game();

    ScoreEntry table[kScoreCount] = {};
    const bool table_read = read_saved_table(table);
    // Left through EXIT, not ended at the frame limit.
    bool ok = player.finished() && player.frames() < kFrameLimit &&
              static_cast<int>(player.games().size()) == games && table_read;
    int64_t play_frames = 0;
    int reached = 0, entered = 0;
    int32_t best = 0;
    double score_sum = 0;
    std::printf("game  seed  play frames  minutes  level  kills  score  ending      entered as\n");
    for (std::size_t i = 0; i < player.games().size(); ++i) {
        const BotGame& g = player.games()[i];
        const bool in_table = g.table_place >= 0 && table_read && saved(table, g.score);
        const std::string entry =
            in_table ? "#" + std::to_string(g.table_place + 1) + " " + g.table_name : "-";
        std::printf("%4zu  %4u  %11d  %7.1f  %5d  %5d  %5d  %-10s  %s\n", i + 1, g.seed, g.frames,
                    g.frames * kFrameMilliseconds / 60000.0, g.level, g.kills, g.score,
                    !g.caught  ? "unfinished"
                    : g.let_go ? "let go"
                               : "caught",
                    entry.c_str());
        reached += g.caught && g.level >= level ? 1 : 0;
        entered += in_table ? 1 : 0;
        play_frames += g.frames;
        best = g.score > best ? g.score : best;
        score_sum += g.score;
    }
    ok = ok && reached == games && entered == games;
    std::printf(
        "%s: %d games, %d reached level %d, %d saved in the table as %s; mean score %.0f, best %d; "
        "%lld play frames of %lld in all\n",
        ok ? "PASS" : "FAIL", games, reached, level, entered, PondBot::kName,
        player.games().empty() ? 0.0 : score_sum / static_cast<double>(player.games().size()), best,
        static_cast<long long>(play_frames), static_cast<long long>(player.frames()));

    Mix_CloseAudio();
    SDL_Quit();
    fs::current_path(fs::temp_directory_path());
    fs::remove_all(work);
    return ok ? 0 : 1;
}
