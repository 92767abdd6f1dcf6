// quindo's playing bot: plays whole games of the real program logic on the real built data, in
// one process, on SDL's dummy drivers and a clock that moves one frame per frame.
//
// It acts only as a player does: pad buttons, keys and mouse buttons go in as SDL events that the
// game's own loops take, and the pointer is moved with SDL_WarpMouse as a mouse would move it. It
// looks at the screen the game drew to tell the menu, the field and the name entry apart, and
// reads (never writes) the blocks' places and speeds to plan its moves.
//
// Usage: quindo_bot RUN_DIR [GAMES [SECONDS_CAP]]. Plays GAMES games (default 10) in a copy of
// RUN_DIR, each ended with ESC if it lasts SECONDS_CAP seconds (default 300), enters "BOT" in the
// table, quits through the menu, and prints its figures. Exit status 0 when the goals are met.
#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "assets.h"
#include "enemies.h"
#include "input.h"
#include "menu.h"
#include "platform/pad_button_event.h"
#include "play.h"
#include "score_file.h"
#include "scores.h"
#include "system.h"
#include "timer.h"

namespace fs = std::filesystem;

namespace {

// ------------------------------------------------------------------------------------------
// The clock: one frame of 1000/60 ms per frame, and sleeps pass at once.

uint32_t now_ms = 0;
uint32_t sixtieths = 0;
uint32_t bot_ticks() {
    return now_ms;
}
void bot_delay(uint32_t ms) {
    now_ms += ms;
}

// ------------------------------------------------------------------------------------------
// Input as a player makes it.

int queued = 0;  // events pushed and not yet taken (the game takes one a frame)

void push(SDL_Event& e) {
    SDL_PushEvent(&e);
    queued += 1;
}
void push_button(int button, bool down) {
    SDL_Event e = pad_button_event(button, down);
    push(e);
}
void push_key(SDLKey key, bool down) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = key;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    push(e);
}
void push_mouse_button(bool down) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    push(e);
}
void move_mouse(int x, int y) {
    SDL_WarpMouse(static_cast<Uint16>(x), static_cast<Uint16>(y));  // reported as a motion
    queued += 1;
}

// ------------------------------------------------------------------------------------------
// Looking at the screen.

uint32_t pixel(SDL_Surface* s, int x, int y) {
    const uint8_t* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
    return reinterpret_cast<const uint16_t*>(row)[x];
}

bool green_in(int x, int y, int w, int h) {
    for (int yy = y; yy < y + h; ++yy)
        for (int xx = x; xx < x + w; ++xx) {
            Uint8 r, g, b;
            SDL_GetRGB(pixel(screen, xx, yy), screen->format, &r, &g, &b);
            if (g > 200 && r < 80 && b < 80)
                return true;
        }
    return false;
}

enum class Seen { menu, countdown, play, name_entry, other };

Seen look() {
    if (pixel(screen, 25, 100) == pixel(background, 25, 100) &&
        pixel(screen, 5, 5) == pixel(background, 5, 5))
        return green_in(240, 2, 40, 26) ? Seen::play : Seen::countdown;
    if (pixel(screen, 271, 52) == pixel(enemy_sprites[1], 24, 12))  // e2, never under the cursor
        return Seen::menu;
    Uint8 r, g, b;
    for (int x = 10; x < 200; ++x) {
        SDL_GetRGB(pixel(screen, x, 64), screen->format, &r, &g, &b);
        if (r > 200 && g > 200 && b > 200)
            return Seen::name_entry;
    }
    return Seen::other;
}

// ------------------------------------------------------------------------------------------
// Dodging: every frame the bot searches plans of three moves (each one of nine directions, held
// for 10, 25 and 40 frames) played ahead against the enemies' bounces. A plan that is caught
// scores by how long it lasts; a plan that stays free scores by the room it keeps around the
// block, least and on average. The bot keeps its present move unless another is clearly better.

struct Box {
    float x, y, w, h, vx, vy;
    bool dx, dy;
};

struct World {
    float px, py;
    Box enemies[4];
};

constexpr int kDirections[9][2] = {{0, 0}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1},
                                   {0, 1}, {1, 1},  {1, 0},   {1, -1}};
// The pad button that moves that way (none for standing still).
constexpr int kDirectionButton[9] = {-1,       kPadUp,        kPadUpLeft, kPadLeft,   kPadDownLeft,
                                     kPadDown, kPadDownRight, kPadRight,  kPadUpRight};
constexpr int kSegmentSteps[3] = {10, 40, 80};
constexpr int kPlanSteps = 130;
constexpr float kStep = 1.0f / 60.0f;
constexpr float kCaught = -100000.0f;
constexpr float kRoomCap = 30.0f;
constexpr float kKeepMargin = 0.5f;  // how much better another move must be to change

float gap(float px, float py, float pw, float ph, const Box& e) {
    // Boxes touch when every gap is 0 or less (the far edges are part of the boxes).
    return std::max(std::max(e.x - (px + pw), px - (e.x + e.w)),
                    std::max(e.y - (py + ph), py - (e.y + e.h)));
}

struct Trail {
    float least = 1e9f;  // the least room met
    float sum = 0;       // the room of every step, capped
    int caught_at = 0;   // the step the block is caught at, 0 when it stays free
};

// Plays one move ahead from step `first_step` on.
void advance(World& w, int direction, int steps, int first_step, Trail& trail) {
    const GameObject& p = objects[kPlayer];
    for (int step = first_step; step < first_step + steps; ++step) {
        w.px += kDirections[direction][0] * p.speed_x * kStep;
        w.py += kDirections[direction][1] * p.speed_y * kStep;
        float room = std::min(std::min(w.px - kFieldLow, kFieldHigh - p.w - w.px),
                              std::min(w.py - kFieldLow, kFieldHigh - p.h - w.py));
        for (Box& e : w.enemies) {
            if (e.x >= kFieldHigh - e.w)
                e.dx = false;
            if (e.x <= kFieldLow)
                e.dx = true;
            if (e.y >= kFieldHigh - e.h)
                e.dy = false;
            if (e.y <= kFieldLow)
                e.dy = true;
            e.x += (e.dx ? e.vx : -e.vx) * kStep;
            e.y += (e.dy ? e.vy : -e.vy) * kStep;
            room = std::min(room, gap(w.px, w.py, float(p.w), float(p.h), e));
        }
        if (room <= 1.0f) {
            trail.caught_at = step + 1;
            return;
        }
        trail.least = std::min(trail.least, room);
        trail.sum += std::min(room, kRoomCap);
    }
}

float trail_score(const Trail& t) {
    if (t.caught_at > 0)
        return kCaught + float(t.caught_at);
    return std::min(t.least, kRoomCap) + 0.5f * t.sum / kPlanSteps;
}

// The best score of the plans that go on from `w` with move `depth`.
float best_plan(const World& w, int depth, int first_step, const Trail& so_far) {
    float best = kCaught - 1.0f;
    for (int d = 0; d < 9; ++d) {
        World next = w;
        Trail trail = so_far;
        advance(next, d, kSegmentSteps[depth], first_step, trail);
        float score = trail_score(trail);
        if (trail.caught_at == 0 && depth < 2)
            score = best_plan(next, depth + 1, first_step + kSegmentSteps[depth], trail);
        best = std::max(best, score);
    }
    return best;
}

int choose_direction(int present) {
    World now;
    now.px = objects[kPlayer].x;
    now.py = objects[kPlayer].y;
    for (int k = 0; k < 4; ++k) {
        const GameObject& o = objects[kEnemy1 + k];
        now.enemies[k] =
            Box{o.x, o.y, float(o.w), float(o.h), o.speed_x, o.speed_y, o.dir_x, o.dir_y};
    }
    float scores[9];
    int best = 0;
    for (int d = 0; d < 9; ++d) {
        World next = now;
        Trail trail;
        advance(next, d, kSegmentSteps[0], 0, trail);
        scores[d] =
            trail.caught_at > 0 ? trail_score(trail) : best_plan(next, 1, kSegmentSteps[0], trail);
        if (scores[d] > scores[best])
            best = d;
    }
    if (scores[best] < scores[present] + kKeepMargin)
        best = present;
    return best;
}

// ------------------------------------------------------------------------------------------
// The bot's round of screens.

struct GameFigures {
    int seconds;
    int top_speed;
    bool by_cap;
};

int games_wanted = 10;
int seconds_cap = 300;
std::vector<GameFigures> games;
int held_button = -1;
int held_direction = 0;
int idle_frames = 0;
int top_speed = 0;
bool esc_pushed = false;
bool play_started = false;
bool game_ended = false;
int name_step = 0;
int frames_since_action = 0;
int menu_step = 0;

void release_all() {
    if (held_button >= 0)
        push_button(held_button, false);
    held_button = -1;
    held_direction = 0;
}

void dodge() {
    // The first frame's speeds are put back by the reset after it: count from the second on.
    if (play_started)
        top_speed = std::max(top_speed, static_cast<int>(objects[kPlayer].speed_x));
    if (game_over == 1 && !game_ended) {
        // The last frame, with "Game Over": let go, then B passes the wait that follows.
        game_ended = true;
        const bool capped = esc_pushed;
        games.push_back(GameFigures{survival_seconds(), top_speed, capped});
        release_all();
        push_key(SDLK_d, true);
        push_key(SDLK_d, false);
        return;
    }
    if (!esc_pushed && survival_seconds() >= seconds_cap) {
        esc_pushed = true;
        push_key(SDLK_ESCAPE, true);
        return;
    }
    if (!play_started) {
        // A pointer motion (the game's own warp) holds the block at the pointer until the next
        // event of any kind: a player lets go of something first.
        play_started = true;
        push_button(kPadB, false);
        return;
    }
    if (queued > 0)
        return;
    held_direction = choose_direction(held_direction);
    const int button = kDirectionButton[held_direction];
    if (button != held_button) {
        if (button >= 0)
            push_button(button, true);
        if (held_button >= 0)
            push_button(held_button, false);
        held_button = button;
    }
}

// "BOT" on the wheel (B is 2, O 15, T 20), from the first entry's "A" at place 0; later entries
// start with the last name and accept it as it is.
void enter_name_step() {
    static const std::vector<SDLKey> kFirstName = [] {
        std::vector<SDLKey> keys{SDLK_UP, SDLK_d};
        keys.insert(keys.end(), 13, SDLK_UP);  // B -> O
        keys.push_back(SDLK_d);
        keys.insert(keys.end(), 5, SDLK_UP);  // O -> T
        return keys;
    }();
    if (++frames_since_action < 10 || queued > 0)
        return;
    frames_since_action = 0;
    SDLKey key = SDLK_x;
    if (games.size() == 1 && name_step < static_cast<int>(kFirstName.size()))
        key = kFirstName[name_step++];
    push_key(key, true);
    push_key(key, false);
}

void menu() {
    if (queued > 0)
        return;
    const bool done = static_cast<int>(games.size()) >= games_wanted;
    switch (menu_step) {
    case 0:
        // The pointer onto the Play block (e1 at 40, 40), or onto Quit (e4 at 226, 187).
        move_mouse(done ? 236 : 50, done ? 192 : 50);
        menu_step = 1;
        break;
    case 1:
        push_mouse_button(true);
        push_mouse_button(false);
        menu_step = 0;
        esc_pushed = false;
        play_started = false;
        game_ended = false;
        top_speed = 0;
        break;
    }
}

void bot_frame() {
    sixtieths += 1000;
    now_ms += sixtieths / 60;
    sixtieths %= 60;
    if (queued > 0)
        queued -= 1;  // the frame that ends now took one
    switch (look()) {
    case Seen::menu: menu(); break;
    case Seen::play: dodge(); break;
    case Seen::name_entry: enter_name_step(); break;
    case Seen::countdown:
    case Seen::other: break;
    }
    if (++idle_frames > 60 * 60 * 60 * 4) {
        std::fprintf(stderr, "quindo_bot: stuck\n");
        std::exit(1);
    }
}

int no_console_menu() {
    return -1;
}

bool copy_data(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::create_directories(to / "quindo", error);
    for (const auto& entry : fs::directory_iterator(from / "quindo", error)) {
        if (entry.path().filename() == "scores.dat")
            continue;  // the bot starts from the default table
        fs::copy_file(entry.path(), to / "quindo" / entry.path().filename(), error);
        if (error)
            return false;
    }
    return !error && fs::exists(to / "quindo" / "bg.png");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: quindo_bot RUN_DIR [GAMES [SECONDS_CAP]]\n");
        return 2;
    }
    if (argc > 2)
        games_wanted = std::max(1, std::atoi(argv[2]));
    if (argc > 3)
        seconds_cap = std::max(1, std::atoi(argv[3]));
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const fs::path work = fs::temp_directory_path() / ("quindo-bot-" + std::to_string(getpid()));
    if (!copy_data(argv[1], work)) {
        std::fprintf(stderr, "quindo_bot: no built data in %s\n", argv[1]);
        return 1;
    }
    fs::current_path(work);

    game_clock = Clock{bot_ticks, bot_delay};
    system_hooks.frame_wait = bot_frame;
    system_hooks.run_console_menu = no_console_menu;
    if (!start_system())
        return 1;
    run_game();
    quit_to_menu();

    // The figures.
    std::printf("quindo bot: %zu games\n", games.size());
    int best = 0;
    long total = 0;
    for (std::size_t i = 0; i < games.size(); ++i) {
        const GameFigures& g = games[i];
        std::printf("  game %2zu: %4d s, top speed %3d px/s (%d speed-ups)%s\n", i + 1, g.seconds,
                    g.top_speed, (g.top_speed - 75) / 10, g.by_cap ? ", ended by the cap" : "");
        best = std::max(best, g.seconds);
        total += g.seconds;
    }
    std::sort(games.begin(), games.end(),
              [](const GameFigures& a, const GameFigures& b) { return a.seconds < b.seconds; });
    const int median = games.empty() ? 0 : games[games.size() / 2].seconds;
    std::printf("  survival: best %d s, mean %.1f s, median %d s\n", best,
                games.empty() ? 0.0 : double(total) / games.size(), median);
    ScoreEntry table[kScoreCount];
    default_scores(table);
    std::FILE* file = std::fopen(kScoreFile, "rb");
    uint8_t bytes[kScoreFileSize] = {};
    const std::size_t read = file ? std::fread(bytes, 1, sizeof bytes, file) : 0;
    if (file)
        std::fclose(file);
    lay_file_over_scores(bytes, read, table);
    std::printf("  table (%zu bytes): first \"%s\" with %d s\n", read, table[0].name,
                table[0].seconds);
    fs::remove_all(work);

    const bool enough_games = static_cast<int>(games.size()) == games_wanted;
    const bool sped_up = std::any_of(games.begin(), games.end(),
                                     [](const GameFigures& g) { return g.top_speed >= 85; });
    const bool in_table = read == kScoreFileSize && std::strncmp(table[0].name, "BOT", 3) == 0 &&
                          table[0].seconds == best;
    if (!enough_games || !sped_up || !in_table) {
        std::fprintf(stderr, "quindo_bot: goals not met (games %d, speed-up %d, table %d)\n",
                     enough_games, sped_up, in_table);
        return 1;
    }
    return 0;
}
