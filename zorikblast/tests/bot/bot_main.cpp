// The bot's run: the real game on its built data, headless and on a clock that moves one
// refresh per flip, played by the bot through the pad alone. It plays three games from the
// title to their game over and reports each; it fails unless every game cleared world 1 and
// ships were lost in later worlds.
#include <SDL.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "assets.h"
#include "bot.h"
#include "game.h"
#include "game_clock.h"
#include "pad.h"
#include "platform/display.h"
#include "startup.h"
#include "state_frames.h"

namespace {

uint32_t virtual_ms = 1000;
uint32_t virtual_ticks() {
    return virtual_ms;
}
void virtual_delay(uint32_t ms) {
    virtual_ms += ms;
}

constexpr int kGames = 3;
constexpr int64_t kStepLimit = 2000000;

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: zorikblast_bot RUN_DIR\n");
        return 2;
    }
    if (chdir(argv[1]) != 0) {
        std::perror(argv[1]);
        return 2;
    }
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!start_system())
        return 2;
    const Clock clock{virtual_ticks, virtual_delay};
    set_game_clock(clock);
    display_set_clock(clock);
    if (!load_assets(stdout, stderr))
        return 2;
    std::printf("\n");

    static Game game;
    start_run(game);
    Bot bot(game);
    set_pad_source(&bot);
    while (bot.steps() < kStepLimit) {
        main_loop_pass(game);
        if (static_cast<int>(bot.games().size()) == kGames && !bot.in_game())
            break;
    }

    bool ok = static_cast<int>(bot.games().size()) == kGames && !bot.in_game();
    int later_losses = 0;
    std::printf(
        "game  worlds cleared  last world   score  lost to shots  to invasions  "
        "in world 1  later  extra lives    steps  minutes at 60 Hz\n");
    for (std::size_t i = 0; i < bot.games().size(); ++i) {
        const BotGame& g = bot.games()[i];
        std::printf("%4zu  %14d  %10d  %6d  %13d  %12d  %10d  %5d  %11d  %7lld  %16.1f\n", i + 1,
                    g.worlds_cleared, g.last_world, g.score, g.ships_lost_to_shots,
                    g.ships_lost_to_invasions, g.losses_in_world_one, g.losses_later, g.extra_lives,
                    static_cast<long long>(g.steps), g.steps / 3600.0);
        ok = ok && g.worlds_cleared >= 1;
        later_losses += g.losses_later;
    }
    ok = ok && later_losses > 0;
    std::printf("%s: %lld steps in all\n", ok ? "PASS" : "FAIL",
                static_cast<long long>(bot.steps()));
    return ok ? 0 : 1;
}
