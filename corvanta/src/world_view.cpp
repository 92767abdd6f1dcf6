/*
 * Plans one frame of the world as a list of sprite blits, back to front, then paints the list and
 * the HUD over it. Planning also advances play: it runs the fish behaviour, the predator decisions
 * and the animation, so it must run once per frame. One view rectangle around the player serves
 * the whole frame: sprites are tested against it, and all but the player are placed relative to
 * its corner.
 */
#include "world_view.h"

#include "behaviour.h"
#include "framework/keypad_direction.h"
#include "framework/rects.h"
#include "game_state.h"
#include "hud.h"
#include "picture_variants.h"
#include "predators.h"
#include "random_upto.h"
#include "world.h"
#include "wrap16.h"

namespace {

constexpr int16_t kHalfViewWidth = 160;
constexpr int16_t kHalfViewHeight = 120;

// The offset within a sprite set (free fish, player, saved fish) for a direction: up, down,
// sideways, diagonal up, diagonal down; -1 for 5 and other codes.
int16_t set_offset(int16_t direction) {
    switch (direction) {
    case kKeypadUp: return 0;
    case kKeypadDown: return 1;
    case kKeypadLeft:
    case kKeypadRight: return 2;
    case kKeypadUpLeft:
    case kKeypadUpRight: return 3;
    case kKeypadDownLeft:
    case kKeypadDownRight: return 4;
    default: return -1;
    }
}

bool visible(const CornerRect& rect, const CornerRect& view) {
    // KEPT(corvanta-visible-by-corner): a sprite shows only when one of its corners lies in the
    // view, so one wider than the view with every corner outside stays undrawn.
    return rects_overlap(rect, view) == 1;
}

// A sprite hanging over the left or top edge gets a negative position, which the blit clips: a
// left edge at 330 in a view that starts at 340 gives -10.
SpriteBlit blit_at(const CornerRect& rect, const CornerRect& view, int16_t sprite, int16_t frame,
                   bool mirrored) {
    return SpriteBlit{sprite, frame, wrap16(rect.x - view.x), wrap16(rect.y - view.y), mirrored};
}

}  // namespace

// With the player at (500, 400) the corners are (340, 280) and (660, 520).
CornerRect view_around_player() {
    const Fish& p = player();
    return corner_rect(p.x - kHalfViewWidth, p.y - kHalfViewHeight, p.x + kHalfViewWidth,
                       p.y + kHalfViewHeight);
}

// The halves are rounded down, so a sprite 25 wide reaches 12 to each side of x. The size is that
// of the first frame, so animation does not shift the rectangle.
CornerRect sprite_rect(int16_t x, int16_t y, int16_t sprite) {
    const int half_w = sprite_width(sprite) / 2;
    const int half_h = sprite_height(sprite) / 2;
    return corner_rect(wrap16(x - half_w), wrap16(y - half_h), wrap16(x + half_w),
                       wrap16(y + half_h));
}

int16_t fish_sprite(int16_t direction, int16_t state, int16_t current) {
    const int16_t offset = set_offset(direction);
    // A direction without a picture of its own, such as 5, keeps the sprite last shown.
    if (offset < 0)
        return current;
    // Heading down-right (offset 4), a saved fish gets 15 + 4 = 19 and a free one 5 + 4 = 9.
    return static_cast<int16_t>((state > 0 ? kSavedFishSprites : kFreeFishSprites) + offset);
}

int16_t player_sprite(int16_t direction, int16_t current) {
    const int16_t offset = set_offset(direction);
    return offset < 0 ? current : static_cast<int16_t>(kPlayerSprites + offset);
}

int16_t predator_sprite(int16_t direction) {
    switch (direction) {
    case kKeypadLeft:
    case kKeypadRight: return kPredatorSprites + 0;
    case kKeypadUpLeft:
    case kKeypadUpRight: return kPredatorSprites + 1;
    case kKeypadDownLeft:
    case kKeypadDownRight: return kPredatorSprites + 3;
    case kKeypadDown: return kPredatorSprites + 4;
    default: return kPredatorSprites + 2;  // up, and any other code
    }
}

// Advances the frame on the call that brings tick to ticks_per_frame: with 3, two calls only count
// and the third moves on.
void animate(int16_t sprite, int16_t& frame, int16_t& tick) {
    const SpriteDef& def = sprite_defs[sprite];
    tick = wrap16_add(tick, 1);
    if (tick != def.ticks_per_frame)
        return;
    frame = wrap16_add(frame, 1);
    // The wrap takes every index at or past the frames, not only the one just past them.
    if (frame >= def.frame_count)
        frame = 0;
    tick = 0;
}

std::vector<SpriteBlit> plan_world_view() {
    std::vector<SpriteBlit> blits;
    const CornerRect view = view_around_player();

    for (int i = 0; i < island_count; ++i) {
        Island& island = island_table[i];
        const CornerRect rect = sprite_rect(island.x, island.y, island.sprite);
        if (!visible(rect, view))
            continue;
        blits.push_back(blit_at(rect, view, island.sprite, island.frame, false));
        // Reached only for islands in view, so the animation of one off screen stands still and
        // later goes on from the same frame.
        animate(island.sprite, island.frame, island.tick);
    }

    // Starts at 1 because fish 0 is the player, drawn after the others so that it covers them.
    for (int j = 1; j < fish_count; ++j) {
        Fish& fish = fish_table[j];
        if (fish.state < 0)
            continue;
        // Comes before the visibility test so that living fish out of view go on behaving.
        fish_behaviour_step(j);
        // Uses the sprite chosen when the fish was last drawn; the new choice below changes the
        // picture, not this frame's position.
        const CornerRect rect = sprite_rect(fish.x, fish.y, fish.sprite);
        if (!visible(rect, view))
            continue;
        fish.sprite = fish_sprite(fish.direction, fish.state, fish.sprite);
        blits.push_back(
            blit_at(rect, view, fish.sprite, fish.frame, keypad_leftward(fish.direction)));
        animate(fish.sprite, fish.frame, fish.tick);
    }

    Fish& p = player();
    // A dead player is not drawn, yet the view stays centred on its position.
    if (p.state >= 0) {
        p.sprite = player_sprite(p.direction, p.sprite);
        // KEPT(corvanta-player-fixed-point): the player's top left is the fixed point (156, 116)
        // whatever the size of its sprite.
        blits.push_back(SpriteBlit{p.sprite, p.frame, kPlayerScreenX, kPlayerScreenY,
                                   keypad_leftward(p.direction)});
        animate(p.sprite, p.frame, p.tick);
    }

    for (int k = 0; k < active_predators; ++k) {
        Predator& predator = predator_table[k];
        // Taken before the decision, so the test and the screen position rest on the state from
        // before it, while the sprite below follows the direction the decision leaves. Predators
        // out of view decide too.
        const CornerRect rect = sprite_rect(predator.x, predator.y, predator.sprite);
        predator_decision_step(k);
        if (!visible(rect, view))
            continue;
        predator.sprite = predator_sprite(predator.direction);
        blits.push_back(blit_at(rect, view, predator.sprite, predator.frame,
                                keypad_leftward(predator.direction)));
        animate(predator.sprite, predator.frame, predator.tick);
        // Only a predator in view draws a new speed each frame.
        predator.speed = wrap16(random_upto(4) + 4);
    }
    return blits;
}

void draw_sprites(SDL_Surface* screen, SDL_Surface* sheet, const std::vector<SpriteBlit>& blits,
                  SDL_Surface* sheet_mirror) {
    for (const SpriteBlit& blit : blits) {
        // Copied because the blits take a pointer to a rectangle they may change, and sprite_frame
        // refers into the shared table.
        SDL_Rect source = sprite_frame(blit.sprite, blit.frame);
        // Width and height stay 0 because SDL takes the size from the source rectangle.
        SDL_Rect destination = {blit.x, blit.y, 0, 0};
        if (blit.mirrored)
            blit_flipped(sheet, &source, screen, &destination, sheet_mirror);
        else
            SDL_BlitSurface(sheet, &source, screen, &destination);
    }
}

void draw_world(SDL_Surface* screen, SDL_Surface* sheet, SoundCues& sounds,
                SDL_Surface* sheet_mirror) {
    draw_sprites(screen, sheet, plan_world_view(), sheet_mirror);
    draw_hud(screen, sounds);
}
