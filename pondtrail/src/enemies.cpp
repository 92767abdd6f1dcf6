#include "enemies.h"

#include "arithmetic.h"
#include "assets.h"
#include "bitmap_font.h"
#include "game.h"
#include "picture.h"
#include "player.h"
#include "sound.h"
#include "system.h"
#include "water.h"

namespace {

constexpr int kEnemyStrength = 750;
constexpr int32_t kComboFrames = 45;
constexpr int32_t kBestComboFrom = 25;
constexpr int kEnemyDeathFrames = 15;

struct Box {
    int x, y, half_w, half_h;
};

Box box_of(const SDL_Surface* picture, int x, int y) {
    return Box{x, y, picture_width(picture) / 2, picture_height(picture) / 2};
}

// Edges that touch count as overlap.
bool boxes_overlap(const Box& a, const Box& b) {
    return a.x + a.half_w >= b.x - b.half_w && a.x - a.half_w <= b.x + b.half_w &&
           a.y + a.half_h >= b.y - b.half_h && a.y - a.half_h <= b.y + b.half_h;
}

void spawn_enemy(EnemyList* list) {
    const int w = picture_width(enemy_pic);
    Enemy* enemy = new Enemy;
    enemy->dying = 0;
    enemy->x = random_between(w, kScreenWidth - w);
    enemy->y = -picture_height(enemy_pic);
    enemy->death_frame = 0;
    enemy->points = 0;
    // The random draws in this order: x, vx, vy, the side.
    enemy->vx = static_cast<float>(random_between(1, 2));
    enemy->vy = static_cast<float>(random_between(1, 3));
    if (random_between(0, 1) == 0)
        enemy->vx = -enemy->vx;
    list->append(enemy);
}

void kill_enemy(EnemyList* list, Enemy* enemy) {
    if (list->combo >= kBestComboFrom) {
        enemy->points = 1000;
    } else if (list->combo > 0) {
        enemy->points = 500;
    } else {
        enemy->points = 100;
    }
    list->combo = kComboFrames;
    score += enemy->points;
    play_sound(plop_sound[random_between(0, 1)], 0);
    enemy->dying = 1;
}

bool trail_kills(const Box& enemy_box) {
    for (TrailNode* node = player->trail->first; node != nullptr; node = node->next) {
        if (node->drawn && boxes_overlap(box_of(trail_pic, node->x, node->y), enemy_box))
            return true;
    }
    return false;
}

// Returns false when the enemy has left the screen and its node was removed.
bool move_living_enemy(EnemyList* list, EnemyNode* node) {
    Enemy* enemy = node->enemy;
    enemy->x += round_to_int(enemy->vx);
    enemy->y += round_to_int(enemy->vy);
    const int half_w = picture_width(enemy_pic) / 2;
    if (enemy->x < half_w) {
        enemy->x = half_w;
        enemy->vx = -enemy->vx;
    }
    if (enemy->x > kScreenWidth - half_w) {
        enemy->x = kScreenWidth - half_w;
        enemy->vx = -enemy->vx;
    }
    if (enemy->y > kScreenHeight + picture_height(enemy_pic)) {
        list->remove(node);
        return false;
    }
    const Box enemy_box = box_of(enemy_pic, enemy->x, enemy->y);
    // The player is tested first: an enemy touching both the player and the trail kills the
    // player and survives.
    if (!player->dead && boxes_overlap(enemy_box, box_of(player_pic, player->x, player->y))) {
        player->dead = 1;
    }
    if (!player->dead && trail_kills(enemy_box))
        kill_enemy(list, enemy);
    return true;
}

void death_animation_step(EnemyList* list, EnemyNode* node) {
    Enemy* enemy = node->enemy;
    draw_death_ring(enemy_death_pic[enemy->death_frame / 3], enemy->x, enemy->y,
                    enemy->death_frame);
    draw_number(font1, enemy->x + 1, enemy->y - 2 * enemy->death_frame + 1, align_center,
                enemy->points);
    enemy->death_frame += 1;
    if (enemy->death_frame >= kEnemyDeathFrames)
        list->remove(node);
}

}  // namespace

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

void update_enemies(EnemyList* list) {
    if (list->level < list->level_cap) {
        list->level_counter += 1;
        if (list->level_counter == list->level_period) {
            list->level_counter = 0;
            list->level += 1;
        }
    }
    // frame_count runs on from start-up across every screen and game; spawns follow it.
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
            death_animation_step(list, node);
        } else if (move_living_enemy(list, node)) {
            if (enemy->dying) {
                death_animation_step(list, node);
            } else {
                draw_centered(enemy_pic, enemy->x, enemy->y);
                water_disturb(water, enemy->x, enemy->y, kEnemyStrength);
            }
        }
        list->cursor = next;
    }
}
