#include "pond_bot.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "arithmetic.h"
#include "assets.h"
#include "buttons.h"
#include "enemies.h"
#include "game.h"
#include "name_entry.h"
#include "platform/pad_button_event.h"
#include "player.h"
#include "system.h"

namespace {

constexpr int kTapGap = 4;             // frames from one menu press to the next
constexpr int kNameTapGap = 10;        // longer than the entry's 8-frame cursor repeat
constexpr int kDeathWatch = 30;        // frames of the death animation watched before B
constexpr int kAnswerFrames = 12;      // frames to wait for a press to show before pressing again
constexpr int kLookahead = 18;         // frames each way of steering is tried ahead
constexpr int kSafeGap = 4;            // pixels kept between the player's box and any enemy's
constexpr int kPatrolY = 160;          // the height of the sweep
constexpr int kPatrolTurnMargin = 50;  // the sweep turns this far from a side
constexpr float kPatrolSpeed = 3.0f;   // slow enough that the trail's points lie close together
constexpr float kClimbRate = 0.08f;    // vertical speed per pixel away from the sweep's height
constexpr float kClimbMax = 2.0f;

// Holding none or one of the eight directions.
constexpr int kChoices[] = {-1,       kPadUp,        kPadUpLeft, kPadLeft,   kPadDownLeft,
                            kPadDown, kPadDownRight, kPadRight,  kPadUpRight};

struct Mover {
    int32_t x, y;
    float vx, vy;
};

bool pushes_left(int b) {
    return b == kPadLeft || b == kPadDownLeft || b == kPadUpLeft;
}
bool pushes_right(int b) {
    return b == kPadRight || b == kPadDownRight || b == kPadUpRight;
}
bool pushes_up(int b) {
    return b == kPadUp || b == kPadUpLeft || b == kPadUpRight;
}
bool pushes_down(int b) {
    return b == kPadDown || b == kPadDownLeft || b == kPadDownRight;
}

// One frame of the player's movement with `button` held, as the game moves it.
void move_player(Mover& p, int button) {
    const float accel = player->accel;
    const float top = static_cast<float>(player->top_speed);
    if (pushes_left(button) && p.vx > -top)
        p.vx -= accel;
    if (pushes_right(button) && p.vx < top)
        p.vx += accel;
    if (pushes_up(button) && p.vy > -top)
        p.vy -= accel;
    if (pushes_down(button) && p.vy < top)
        p.vy += accel;
    p.vy *= player->friction;
    p.vx *= player->friction;
    p.x += round_to_int(p.vx);
    p.y += round_to_int(p.vy);
    const int hw = picture_sizes.player.w / 2;
    const int hh = picture_sizes.player.h / 2;
    if (p.x < hw) {
        p.x = hw;
        p.vx = 0;
    }
    if (p.x > kScreenWidth - hw) {
        p.x = kScreenWidth - hw;
        p.vx = 0;
    }
    if (p.y < hh) {
        p.y = hh;
        p.vy = 0;
    }
    if (p.y > kScreenHeight - hh) {
        p.y = kScreenHeight - hh;
        p.vy = 0;
    }
}

// One frame of a living enemy's fall, as the game moves it.
void move_enemy(Mover& e) {
    e.x += round_to_int(e.vx);
    e.y += round_to_int(e.vy);
    const int hw = picture_sizes.enemy.w / 2;
    if (e.x < hw) {
        e.x = hw;
        e.vx = -e.vx;
    }
    if (e.x > kScreenWidth - hw) {
        e.x = kScreenWidth - hw;
        e.vx = -e.vx;
    }
}

// The pad presses that type `name` on the entry's grid from its first character, then START.
std::vector<int> name_presses(const char* name) {
    std::vector<int> presses;
    int cursor = 0;
    for (const char* c = name; *c != '\0'; ++c) {
        const int target = *c - NameEntry::kFirstChar;
        while (cursor != target) {
            if (target - cursor >= NameEntry::kColumns) {
                presses.push_back(kPadDown);
                cursor += NameEntry::kColumns;
            } else if (cursor - target >= NameEntry::kColumns) {
                presses.push_back(kPadUp);
                cursor -= NameEntry::kColumns;
            } else if (target > cursor) {
                presses.push_back(kPadRight);
                cursor += 1;
            } else {
                presses.push_back(kPadLeft);
                cursor -= 1;
            }
        }
        presses.push_back(kPadB);
    }
    presses.push_back(kPadStart);
    return presses;
}

}  // namespace

PondBot::PondBot(int games, unsigned first_seed) : games_wanted_(games), first_seed_(first_seed) {}

void PondBot::tap(int button) {
    push_pad_button_event(button, true);
    release_ = button;
    wait_ = kTapGap;
}

void PondBot::hold_direction(int button) {
    if (button == held_direction_)
        return;
    if (held_direction_ >= 0)
        push_pad_button_event(held_direction_, false);
    if (button >= 0)
        push_pad_button_event(button, true);
    held_direction_ = button;
}

void PondBot::on_frame() {
    ++frames_;
    if (release_ >= 0) {
        push_pad_button_event(release_, false);
        release_ = -1;
    }
    if (wait_ > 0)
        --wait_;
    switch (phase_) {
    case Phase::splash:
        tap(kPadStart);
        phase_ = Phase::menu;
        break;
    case Phase::menu: menu_frame(); break;
    case Phase::starting: starting_frame(); break;
    case Phase::play: play_frame(); break;
    case Phase::dead: dead_frame(); break;
    case Phase::name_entry: name_entry_frame(); break;
    case Phase::scores:
        if (wait_ == 0) {
            tap(kPadB);
            phase_ = Phase::menu;
        }
        break;
    case Phase::left: break;
    }
}

void PondBot::menu_frame() {
    if (wait_ > 0)
        return;
    const bool more = static_cast<int>(games_.size()) < games_wanted_;
    const int target = more ? kMainPlay : kMainExit;
    if (main_menu.selected > target) {
        tap(kPadUp);
    } else if (main_menu.selected < target) {
        tap(kPadDown);
    } else {
        tap(kPadB);
        if (!more) {
            phase_ = Phase::left;
            return;
        }
        BotGame game;
        game.seed = first_seed_ + static_cast<unsigned>(games_.size());
        games_.push_back(game);
        std::srand(game.seed);
        tries_ = 0;
        phase_ = Phase::starting;
    }
}

void PondBot::starting_frame() {
    // The enemies' level counter moves in every play frame: the game has started. (Until the
    // first frame after the splash there are no enemies yet.)
    if (enemy_list != nullptr && (enemy_list->level_counter > 0 || enemy_list->level > 1)) {
        patrol_side_ = 1;
        frames_at_top_ = 0;
        phase_ = Phase::play;
        play_frame();
        return;
    }
    if (++tries_ > kAnswerFrames) {
        games_.pop_back();  // the press went to another screen: from the menu again
        phase_ = Phase::menu;
    }
}

void PondBot::play_frame() {
    BotGame& game = games_.back();
    ++game.frames;
    game.level = enemy_list->level;
    game.score = score;
    // A kill's death animation runs its first step in the kill's own frame.
    for (EnemyNode* node = enemy_list->first; node != nullptr; node = node->next) {
        if (node->enemy->dying && node->enemy->death_frame == 1)
            ++game.kills;
    }
    if (player->dead) {
        game.caught = true;
        hold_direction(-1);
        wait_ = kDeathWatch;
        phase_ = Phase::dead;
        return;
    }
    if (enemy_list->level >= enemy_list->level_cap)
        ++frames_at_top_;
    if (frames_at_top_ > kLetGoFrames) {
        game.let_go = true;
        hold_direction(-1);
        return;
    }
    hold_direction(choose_direction());
}

void PondBot::dead_frame() {
    if (wait_ > 0)
        return;
    std::memcpy(table_before_, high_scores, sizeof high_scores);
    place_ = score_place(score);
    tap(kPadB);
    tries_ = 0;
    name_presses_.clear();
    name_step_ = 0;
    phase_ = place_ >= 0 ? Phase::name_entry : Phase::menu;
}

void PondBot::name_entry_frame() {
    if (name_presses_.empty()) {
        // The entry makes room for the score in the table as it opens.
        if (std::memcmp(table_before_, high_scores, sizeof high_scores) != 0) {
            name_presses_ = name_presses(kName);
            tries_ = 0;
        } else if (++tries_ > kAnswerFrames) {
            phase_ = Phase::dead;  // the B was not taken: press it again
        }
        return;
    }
    if (wait_ > 0)
        return;
    if (name_step_ < name_presses_.size()) {
        tap(name_presses_[name_step_++]);
        wait_ = kNameTapGap;
        return;
    }
    // START was pressed last: the entry ends and saves the name.
    if (std::strncmp(high_scores[place_].name, kName, kNameSize) == 0) {
        games_.back().table_place = place_;
        games_.back().table_name = high_scores[place_].name;
        phase_ = Phase::scores;
        wait_ = kTapGap;
    } else {
        --name_step_;  // press START again
    }
}

// Tries every way of steering for the next frames against where the living enemies will be, and
// takes the one that sweeps best among those that keep clear of them, or else the clearest.
int PondBot::choose_direction() {
    const int sx = picture_sizes.player.w / 2 + picture_sizes.enemy.w / 2;
    const int sy = picture_sizes.player.h / 2 + picture_sizes.enemy.h / 2;
    std::vector<Mover> enemies;
    for (EnemyNode* node = enemy_list->first; node != nullptr; node = node->next) {
        const Enemy& e = *node->enemy;
        if (!e.dying)
            enemies.push_back(Mover{e.x, e.y, e.vx, e.vy});
    }
    // Where the enemies will be in each of the coming frames.
    std::vector<std::vector<Mover>> ahead(kLookahead, enemies);
    for (int t = 0; t < kLookahead; ++t) {
        if (t > 0)
            ahead[t] = ahead[t - 1];
        for (Mover& e : ahead[t])
            move_enemy(e);
    }

    if (player->x < kPatrolTurnMargin)
        patrol_side_ = 1;
    if (player->x > kScreenWidth - kPatrolTurnMargin)
        patrol_side_ = -1;
    const float want_vx = kPatrolSpeed * static_cast<float>(patrol_side_);
    const float want_vy =
        std::clamp(static_cast<float>(kPatrolY - player->y) * kClimbRate, -kClimbMax, kClimbMax);

    int best = -1;
    int best_clearance = -1000000;
    float best_cost = 0;
    for (int choice : kChoices) {
        Mover p{player->x, player->y, player->vx, player->vy};
        int clearance = 1000000;
        Mover first_step{};
        for (int t = 0; t < kLookahead; ++t) {
            // The enemies move and touch first; the player moves after them.
            for (const Mover& e : ahead[t]) {
                const int gap = std::max(std::abs(e.x - p.x) - sx, std::abs(e.y - p.y) - sy);
                clearance = std::min(clearance, gap);
            }
            move_player(p, choice);
            if (t == 0)
                first_step = p;
        }
        const float dvx = first_step.vx - want_vx;
        const float dvy = first_step.vy - want_vy;
        const float cost = dvx * dvx + dvy * dvy;
        const bool safe = clearance >= kSafeGap;
        const bool best_safe = best_clearance >= kSafeGap;
        bool better;
        if (safe != best_safe)
            better = safe;
        else if (safe)
            better = cost < best_cost;
        else
            better =
                clearance > best_clearance || (clearance == best_clearance && cost < best_cost);
        if (better) {
            best = choice;
            best_clearance = clearance;
            best_cost = cost;
        }
    }
    return best;
}
