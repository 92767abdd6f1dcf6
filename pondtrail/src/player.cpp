#include "player.h"

#include <cmath>

#include "arithmetic.h"
#include "assets.h"
#include "buttons.h"
#include "game.h"
#include "picture.h"
#include "system.h"
#include "water.h"

namespace {

constexpr int kTrailStrength = 500;    // of each drawn point's ripple while the player moves
constexpr int kPlayerStrength = 1500;  // of the player's own ripple
// The death ring: its radius is 2 + 2 per frame, it turns 6 degrees per frame, and it has a copy
// every 45 degrees over a whole turn.
constexpr double kRingRadius = 2.0;
constexpr double kRingGrowth = 2.0;
constexpr int kRingTurn = 6;
constexpr int kRingStep = 45;
constexpr int kWholeTurn = 360;

bool held_any(int a, int b, int c) {
    return button_held[a] || button_held[b] || button_held[c];
}

// Holds a position within [low, high]; the velocity on that axis stops whenever the clamp acts.
void clamp_axis(int32_t& position, float& velocity, int low, int high) {
    if (position < low) {
        position = low;
        velocity = 0;
    }
    if (position > high) {
        position = high;
        velocity = 0;
    }
}

TrailNode* tail_of(const Trail* trail) {
    TrailNode* node = trail->first;
    while (node->next != nullptr)
        node = node->next;
    return node;
}

void trail_update(Trail* trail, int32_t head_x, int32_t head_y, bool moving) {
    trail->cursor = tail_of(trail);
    // From the tail back to the head, each node takes its predecessor's position.
    // KEPT(pondtrail-drawn-nodes-from-tail): the count is 1 at the tail, so the drawn (lethal)
    // nodes are 2, 7, ..., 97, not the head's neighbours.
    int count = 1;
    while (trail->cursor != trail->first) {
        TrailNode* node = trail->cursor;
        node->x = node->prev->x;
        node->y = node->prev->y;
        if (count % trail->spacing == trail->spacing - 1) {
            node->drawn = 1;
            if (moving)
                water_disturb(water, node->x, node->y, kTrailStrength);
        } else {
            node->drawn = 0;
        }
        trail->cursor = node->prev;
        ++count;
    }
    trail->first->x = head_x;
    trail->first->y = head_y;
}

}  // namespace

Trail::Trail(int32_t x, int32_t y) {
    first = new TrailNode;
    first->x = x;
    first->y = y;
    TrailNode* last = first;
    for (int32_t k = 0; k < segments * spacing; ++k) {
        TrailNode* node = new TrailNode;
        node->x = x;
        node->y = y;
        node->prev = last;
        last->next = node;
        last = node;
    }
}

// FIX(pondtrail-release-game-objects): guards against reset_game leaking the old player's trail.
Trail::~Trail() {
    TrailNode* node = first;
    while (node != nullptr) {
        TrailNode* next = node->next;
        delete node;
        node = next;
    }
}

Player::Player() : x(kScreenWidth / 2), y(kScreenHeight - 2 * picture_sizes.player.h) {
    trail = new Trail(x, y);
}

Player::~Player() {
    delete trail;
}

void player_update() {
    Player* p = player;
    if (held_any(kPadLeft, kPadDownLeft, kPadUpLeft) && p->vx > -p->top_speed)
        p->vx -= p->accel;
    if (held_any(kPadRight, kPadDownRight, kPadUpRight) && p->vx < p->top_speed)
        p->vx += p->accel;
    if (held_any(kPadUp, kPadUpLeft, kPadUpRight) && p->vy > -p->top_speed)
        p->vy -= p->accel;
    if (held_any(kPadDown, kPadDownLeft, kPadDownRight) && p->vy < p->top_speed)
        p->vy += p->accel;
    p->vy *= p->friction;
    p->vx *= p->friction;
    p->x += round_to_int(p->vx);
    p->y += round_to_int(p->vy);

    const int half_w = picture_sizes.player.w / 2;
    const int half_h = picture_sizes.player.h / 2;
    clamp_axis(p->x, p->vx, half_w, kScreenWidth - half_w);
    clamp_axis(p->y, p->vy, half_h, kScreenHeight - half_h);

    const bool moving = static_cast<int>(p->vx) != 0 || static_cast<int>(p->vy) != 0;
    trail_update(p->trail, p->x, p->y, moving);
    // KEPT(pondtrail-slow-player-no-ripples): below 1 pixel per frame on both axes neither the
    // player nor its trail ripples the water, though rounding may still move it a pixel.
    if (p->vy <= -1 || p->vy >= 1 || p->vx <= -1 || p->vx >= 1) {
        water_disturb(water, p->x, p->y, kPlayerStrength);
    }
}

int32_t player_death_update() {
    Player* p = player;
    if (p->death_frame >= kPlayerDeathFrames)
        return kPlayerDeathFrames;
    const int32_t shown = p->death_frame;
    p->death_frame += 1;
    return shown;
}

void draw_player() {
    const Trail* trail = player->trail;
    // Tail first, as the trail update walks it.
    for (TrailNode* node = tail_of(trail); node != trail->first; node = node->prev) {
        if (node->drawn)
            draw_centered(trail_pic, node->x, node->y);
    }
    draw_centered(player_pic, player->x, player->y);
}

void draw_player_death(int32_t frame) {
    if (frame < 0 || frame >= kPlayerDeathFrames)
        return;
    draw_death_ring(player_death_pic[frame / kFramesPerDeathPicture], player->x, player->y, frame);
}

void draw_death_ring(SDL_Surface* picture, int x, int y, int frame) {
    draw_centered(picture, x, y);
    const double radius = kRingGrowth * frame + kRingRadius;
    // KEPT(pondtrail-death-ring-nine-copies): nine angles, the first and the last on the same
    // point; sine goes to x, so angle 0 lies straight below the centre.
    const int first_angle = kRingTurn * frame;
    for (int angle = first_angle; angle <= first_angle + kWholeTurn; angle += kRingStep) {
        const double t = angle * kPi / 180;
        const int px = static_cast<int>(x + std::sin(t) * radius);
        const int py = static_cast<int>(y + std::cos(t) * radius);
        draw_centered(picture, px, py);
    }
}
