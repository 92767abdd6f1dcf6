#include "enemies.h"

#include "arithmetic.h"
#include "assets.h"
#include "bitmap_font.h"
#include "game.h"
#include "picture.h"
#include "player.h"
#include "system.h"
#include "water.h"

namespace {

constexpr int kEnemyStrength = 750;  // of its ripple, every frame it lives
constexpr int32_t kComboFrames = 45;
constexpr int32_t kBestComboFrom = 25;
constexpr int32_t kKillPoints = 100;        // a kill outside a combo
constexpr int32_t kComboPoints = 500;       // a kill within the combo's last 24 frames
constexpr int32_t kBestComboPoints = 1000;  // a kill within its first 20 frames
constexpr int kEnemyDeathFrames = 15;
// Spawn speeds, whole pixels per frame: sideways either way, always downward.
constexpr int kSpawnSpeedXMin = 1;
constexpr int kSpawnSpeedXMax = 2;
constexpr int kSpawnSpeedYMin = 1;
constexpr int kSpawnSpeedYMax = 3;
// A kill's points are drawn from 1 pixel right of and below the enemy's centre and rise 2 pixels
// a frame.
constexpr int kPointsOffset = 1;
constexpr int kPointsRise = 2;

struct Box {
    int x, y, half_w, half_h;
};

Box box_of(const PictureSize& size, int x, int y) {
    return Box{x, y, size.w / 2, size.h / 2};
}

// Edges that touch count as overlap.
bool boxes_overlap(const Box& a, const Box& b) {
    return a.x + a.half_w >= b.x - b.half_w && a.x - a.half_w <= b.x + b.half_w &&
           a.y + a.half_h >= b.y - b.half_h && a.y - a.half_h <= b.y + b.half_h;
}

void spawn_enemy(EnemyList* list) {
    const PictureSize& size = picture_sizes.enemy;
    Enemy* enemy = new Enemy;
    enemy->dying = 0;
    enemy->x = random_between(size.w, kScreenWidth - size.w);
    enemy->y = -size.h;
    enemy->death_frame = 0;
    enemy->points = 0;
    // The random draws in this order: x, vx, vy, the side.
    enemy->vx = static_cast<float>(random_between(kSpawnSpeedXMin, kSpawnSpeedXMax));
    enemy->vy = static_cast<float>(random_between(kSpawnSpeedYMin, kSpawnSpeedYMax));
    if (random_between(0, 1) == 0)
        enemy->vx = -enemy->vx;
    list->append(enemy);
}

void kill_enemy(EnemyList* list, Enemy* enemy, EnemyFrame* frame) {
    if (list->combo >= kBestComboFrom) {
        enemy->points = kBestComboPoints;
    } else if (list->combo > 0) {
        enemy->points = kComboPoints;
    } else {
        enemy->points = kKillPoints;
    }
    list->combo = kComboFrames;
    score += enemy->points;
    // The sound is picked here, so the random draws keep their order; the frame loop plays it.
    frame->plops.push_back(random_between(0, kPlopSoundCount - 1));
    enemy->dying = 1;
}

bool trail_kills(const Box& enemy_box) {
    for (TrailNode* node = player->trail->first; node != nullptr; node = node->next) {
        if (node->drawn && boxes_overlap(box_of(picture_sizes.trail, node->x, node->y), enemy_box))
            return true;
    }
    return false;
}

// Returns false when the enemy has left the screen and its node was removed.
bool move_living_enemy(EnemyList* list, EnemyNode* node, EnemyFrame* frame) {
    Enemy* enemy = node->enemy;
    const PictureSize& size = picture_sizes.enemy;
    enemy->x += round_to_int(enemy->vx);
    enemy->y += round_to_int(enemy->vy);
    const int half_w = size.w / 2;
    if (enemy->x < half_w) {
        enemy->x = half_w;
        enemy->vx = -enemy->vx;
    }
    if (enemy->x > kScreenWidth - half_w) {
        enemy->x = kScreenWidth - half_w;
        enemy->vx = -enemy->vx;
    }
    if (enemy->y > kScreenHeight + size.h) {
        list->remove(node);
        return false;
    }
    const Box enemy_box = box_of(size, enemy->x, enemy->y);
    // KEPT(pondtrail-player-touch-first): the player is tested first, so an enemy touching both
    // the player and the trail kills the player and survives.
    if (!player->dead &&
        boxes_overlap(enemy_box, box_of(picture_sizes.player, player->x, player->y))) {
        player->dead = 1;
    }
    if (!player->dead && trail_kills(enemy_box))
        kill_enemy(list, enemy, frame);
    return true;
}

void death_animation_step(EnemyList* list, EnemyNode* node, EnemyFrame* frame) {
    Enemy* enemy = node->enemy;
    frame->looks.push_back(EnemyLook{enemy->x, enemy->y, true, enemy->death_frame, enemy->points});
    enemy->death_frame += 1;
    if (enemy->death_frame >= kEnemyDeathFrames)
        list->remove(node);
}

void draw_enemy(const EnemyLook& look) {
    if (!look.dying) {
        draw_centered(enemy_pic, look.x, look.y);
        return;
    }
    draw_death_ring(enemy_death_pic[look.death_frame / kFramesPerDeathPicture], look.x, look.y,
                    look.death_frame);
    draw_number(font1, look.x + kPointsOffset,
                look.y - kPointsRise * look.death_frame + kPointsOffset, kAlignCenter, look.points);
}

}  // namespace

// FIX(pondtrail-release-game-objects): guards against reset_game leaking the old game's enemies.
EnemyList::~EnemyList() {
    while (first != nullptr)
        remove(first);
}

void EnemyList::append(Enemy* enemy) {
    EnemyNode* node = new EnemyNode;
    node->enemy = enemy;
    if (first == nullptr) {
        first = node;
        return;
    }
    EnemyNode* last = first;
    while (last->next != nullptr)
        last = last->next;
    last->next = node;
    node->prev = last;
}

void EnemyList::remove(EnemyNode* node) {
    if (node->prev != nullptr) {
        node->prev->next = node->next;
    } else {
        first = node->next;
    }
    if (node->next != nullptr)
        node->next->prev = node->prev;
    delete node->enemy;
    delete node;
}

void update_enemies(EnemyList* list, EnemyFrame* frame) {
    frame->looks.clear();
    frame->plops.clear();
    if (list->level < list->level_cap) {
        list->level_counter += 1;
        if (list->level_counter == list->level_period) {
            list->level_counter = 0;
            list->level += 1;
        }
    }
    // KEPT(pondtrail-spawn-by-global-frame-count): frame_count runs on from start-up across every
    // screen and game, and spawns follow it, so a game's first enemy comes whenever the count
    // next divides by 41.
    const uint32_t period = static_cast<uint32_t>(list->level_cap - list->level + 2);
    if (frame_count % period == 0)
        spawn_enemy(list);
    if (list->combo > 0)
        list->combo -= 1;

    list->cursor = list->first;
    while (list->cursor != nullptr) {
        EnemyNode* node = list->cursor;
        EnemyNode* next = node->next;  // taken before the node may be removed
        Enemy* enemy = node->enemy;
        if (enemy->dying) {
            death_animation_step(list, node, frame);
        } else if (move_living_enemy(list, node, frame)) {
            if (enemy->dying) {
                death_animation_step(list, node, frame);
            } else {
                frame->looks.push_back(EnemyLook{enemy->x, enemy->y, false, 0, 0});
                water_disturb(water, enemy->x, enemy->y, kEnemyStrength);
            }
        }
        list->cursor = next;
    }
}

void draw_enemies(const EnemyFrame& frame) {
    for (const EnemyLook& look : frame.looks)
        draw_enemy(look);
}
