// The world view, the HUD with its rule, the mini-map and the scrolling backdrop.
#include <gtest/gtest.h>

#include "game_state.h"
#include "hud.h"
#include "minimap.h"
#include "ocean_scroll.h"
#include "sound_bank.h"
#include "world.h"
#include "world_builder.h"
#include "world_view.h"

namespace {

using namespace world_builder;

// The world behind these tests: the player stands at (600, 500), so the 320 x 240 view runs from
// (440, 380) to (760, 620). The two other fish and both predators are parked outside it and there
// are no islands, so a test moves into view just what it wants planned or drawn.
class View : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        make_still_sea(10);
        make_fish(3, 600, 500);
        fish_table[1].x = fish_table[2].x = 1200;
        fish_table[1].y = fish_table[2].y = 900;
        make_predators(2, 100, 100);
        make_islands({});
    }
    // The blit of definition `sprite` in a planned view, or nullptr.
    static const SpriteBlit* find(const std::vector<SpriteBlit>& blits, int16_t sprite) {
        // The first match in the plan's order is returned. The pointer leads into the vector
        // passed in, so a caller that reads through it must keep that vector alive; on a temporary
        // plan the result serves just for a comparison with nullptr.
        for (const SpriteBlit& b : blits) {
            if (b.sprite == sprite)
                return &b;
        }
        return nullptr;
    }
    SoundCues sounds;
};

TEST(SpriteChoice, FollowsTheDirectionTable) {
    struct Case {
        int16_t direction, free_fish, saved_fish, player_fish, predator;
    };
    // Left and right share a sprite (4 with 6, 7 with 9, 1 with 3), since mirroring tells them
    // apart. Directions 5 and 10 have no facing: a fish keeps the sprite passed in, here 33, while
    // a predator falls back to 2.
    const Case cases[] = {{8, 5, 15, 10, 2},  {2, 6, 16, 11, 4}, {4, 7, 17, 12, 0},
                          {6, 7, 17, 12, 0},  {7, 8, 18, 13, 1}, {9, 8, 18, 13, 1},
                          {1, 9, 19, 14, 3},  {3, 9, 19, 14, 3}, {5, 33, 33, 33, 2},
                          {10, 33, 33, 33, 2}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.free_fish, fish_sprite(c.direction, 0, 33)) << c.direction;
        EXPECT_EQ(c.saved_fish, fish_sprite(c.direction, 4, 33)) << c.direction;
        EXPECT_EQ(c.player_fish, player_sprite(c.direction, 33)) << c.direction;
        EXPECT_EQ(c.predator, predator_sprite(c.direction)) << c.direction;
    }
}

TEST_F(View, ThePlayerIsDrawnAtTheFixedPointAndMirroredFacingLeft) {
    // Direction 4 is left, which for the player gives sprite 12 from the table above, so 12
    // identifies the player in the plan.
    player().direction = 4;
    const std::vector<SpriteBlit> blits = plan_world_view();
    const SpriteBlit* p = find(blits, 12);
    ASSERT_NE(nullptr, p);
    EXPECT_EQ(156, p->x);
    EXPECT_EQ(116, p->y);
    EXPECT_TRUE(p->mirrored);
    // An eaten player drops out of the plan, though its record still holds the same position and
    // direction.
    player().state = kEaten;
    EXPECT_EQ(nullptr, find(plan_world_view(), 12));
}

TEST_F(View, AFishIsPlacedByItsCentreAndMirroredByItsOwnFacing) {
    fish_table[1] = fish_table[0];
    fish_table[1].state = 3;  // saved: it does not turn this frame
    fish_table[1].x = 500;    // 100 left of and 50 above the player
    fish_table[1].y = 450;
    fish_table[1].direction = 1;
    fish_table[2] = fish_table[1];
    fish_table[2].direction = 3;
    fish_table[2].x = 700;
    player().direction = 8;
    const std::vector<SpriteBlit> blits = plan_world_view();
    // Two fish and the player; the predators at (100, 100) lie outside the view. The fish come
    // first, in table order.
    ASSERT_EQ(3u, blits.size());
    // The view starts at (440, 380); the 16 x 16 sprite of the first frame (definition 0 at
    // load: 40 x 24) sizes the rectangle until the sprite is chosen.
    EXPECT_EQ(19, blits[0].sprite);
    // World centre, less half the 40 x 24 frame, less the view's start: 500 - 20 - 440 = 40 across
    // and 450 - 12 - 380 = 58 down.
    EXPECT_EQ(500 - 20 - 440, blits[0].x);
    EXPECT_EQ(450 - 12 - 380, blits[0].y);
    // Directions 1 and 3 share sprite 19, so the flag alone separates them: 1 faces left and is
    // mirrored, 3 is not. The player's direction 8 plays no part.
    EXPECT_TRUE(blits[0].mirrored);
    EXPECT_FALSE(blits[1].mirrored);
}

TEST_F(View, ASpriteShowsOnlyWhenOneOfItsCornersIsInTheView) {
    make_islands({{600, 500}});
    // An island larger than the view, its corners all outside: not drawn, not animated.
    sprite_defs[20].frame_rects[0].w = 400;
    // About its centre at (600, 500) the 400 x 300 frame runs from 400 to 800 and from 350 to 650,
    // so it covers the view while its four corners miss it.
    sprite_defs[20].frame_rects[0].h = 300;
    EXPECT_EQ(nullptr, find(plan_world_view(), 20));
    EXPECT_EQ(0, island_table[0].tick);
    // At 64 x 64 the corners fall at 568 to 632 and 468 to 532, inside the view.
    sprite_defs[20].frame_rects[0].w = 64;
    sprite_defs[20].frame_rects[0].h = 64;
    EXPECT_NE(nullptr, find(plan_world_view(), 20));
    // Planning has a side effect: the one plan that showed the island advanced its tick, and the
    // earlier one did not. Planning twice for one frame would therefore run the animation twice as
    // fast.
    EXPECT_EQ(1, island_table[0].tick);
}

TEST_F(View, AnimationAdvancesEveryTicksPerFrameAndWrapsAtTheFrames) {
    int16_t frame = 0, tick = 0;
    std::vector<int> frames;
    for (int i = 0; i < 7; ++i) {
        animate(7, frame, tick);
        frames.push_back(frame);
    }
    // Definition 7 has two frames of three ticks. The third call brings the tick to 3 and moves to
    // frame 1, the sixth wraps back to frame 0.
    EXPECT_EQ((std::vector<int>{0, 0, 1, 1, 1, 0, 0}), frames);
    // A frame index past the frames of a newly chosen sprite wraps at the next step and is drawn
    // as frame 0 meanwhile.
    frame = 3;
    // With the tick at 2 the next call completes the third tick, so the step from frame 3 happens
    // at once and has to wrap to 0.
    tick = 2;
    animate(7, frame, tick);
    EXPECT_EQ(0, frame);
    EXPECT_EQ(sprite_defs[7].frame_rects[0].y, sprite_frame(7, 3).y);
    EXPECT_EQ(sprite_defs[7].frame_rects[1].y, sprite_frame(7, 1).y);
    // ticks_per_frame 0 holds the frame.
    sprite_defs[7].ticks_per_frame = 0;
    frame = 1;
    tick = 0;
    for (int i = 0; i < 100; ++i)
        animate(7, frame, tick);
    EXPECT_EQ(1, frame);
}

TEST_F(View, FreeFishTurnEveryFrameEvenOutOfView) {
    fish_table[1].direction = 3;
    // A fixed seed repeats the same draws on each run. The count of ten needs a different
    // direction in each frame, so a draw that gave back the old one would lower it.
    std::srand(11);
    int changes = 0;
    for (int i = 0; i < 10; ++i) {
        const int16_t before = fish_table[1].direction;
        plan_world_view();
        changes += fish_table[1].direction != before;
    }
    EXPECT_EQ(10, changes);
}

TEST_F(View, OnlyAVisiblePredatorGetsANewSpeed) {
    active_predators = 2;
    predator_table[0].x = 620;
    predator_table[0].y = 500;
    // 100 lies outside the range 5 to 8 of the speeds drawn, so it shows whether a new speed was
    // set.
    predator_table[0].speed = 100;
    predator_table[1].speed = 100;  // far away at (100, 100)
    plan_world_view();
    EXPECT_TRUE(predator_table[0].speed >= 5 && predator_table[0].speed <= 8);
    EXPECT_EQ(100, predator_table[1].speed);
}

TEST_F(View, TheSheetIsDrawnMirroredOnTheScreen) {
    // Definition 7, frame 0 in the test sheet: colour 0x70, 0x00, 0x80 over its left 15 columns,
    // with its first column marked.
    fill_rgb(fish_sheet, 64 * 0, 64 * 7, 1, 16, 0x00FF00);
    draw_sprites(screen, fish_sheet,
                 {SpriteBlit{7, 0, 10, 20, true}, SpriteBlit{7, 0, 40, 20, false}});
    // Mirroring puts the frame's first column at its right end: 10 + 15 = 25 for a frame 16 wide.
    // The unmirrored copy keeps that column at its own x of 40.
    EXPECT_EQ(0x00FF00u, pixel_rgb(screen, 25, 20));
    EXPECT_EQ(0x700080u, pixel_rgb(screen, 10, 20));
    EXPECT_EQ(0x00FF00u, pixel_rgb(screen, 40, 25));
}

TEST_F(View, KillsAboveSavesKillThePlayerAndTheNextFrameShowsTheBoxes) {
    kills = 2;
    saves = 1;
    hud_rule(sounds);
    EXPECT_EQ(kEaten, player().state);
    EXPECT_TRUE(sounds.empty());  // the first frame shows no box and sounds nothing
    // The second call finds the player already dead, and this is when the alert starts and the
    // music halts, in that order.
    hud_rule(sounds);
    ASSERT_EQ(2u, sounds.cues().size());
    EXPECT_EQ((SoundCue{SoundAction::start, kSlotAlert, 0}), sounds.cues()[0]);
    EXPECT_EQ((SoundCue{SoundAction::halt, kSlotMusic, 0}), sounds.cues()[1]);
}

TEST_F(View, TheScoreBoxShowsTheScoreAfterTheDeduction) {
    struct Case {
        int16_t score, kills, shown;
    };
    // The deduction does not simply grow with the kills: 3 kills take nothing from 40, 0 and 7
    // take 1, and 8 take 2. The score is set anew for each case, so no deduction carries over.
    const Case cases[] = {{40, 0, 39}, {40, 7, 39}, {40, 8, 38}, {40, 3, 40}};
    for (const Case& c : cases) {
        score = c.score;
        kills = c.kills;
        EXPECT_EQ(c.shown, hud_score_shown());
    }
}

TEST_F(View, TheGameOverBoxesAreDrawnWhileThePlayerIsDead) {
    draw_hud(screen, sounds);
    EXPECT_EQ(0x000000u, pixel_rgb(screen, 73, 100));  // screen black from the start
    // Repainting in a colour the boxes do not use lets a black pixel prove a border. At x 73 the
    // border begins, 74 is already the box's fill, and 72 must keep this colour.
    SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 0x20, 0x40, 0x60));
    player().state = kEaten;
    draw_hud(screen, sounds);
    EXPECT_EQ(0x000000u, pixel_rgb(screen, 73, 100));
    EXPECT_EQ(0x80B5ECu, pixel_rgb(screen, 74, 110));
    EXPECT_EQ(0x000000u, pixel_rgb(screen, 189, 178));
    EXPECT_EQ(0x80B5ECu, pixel_rgb(screen, 130, 199));
    EXPECT_EQ(0x204060u, pixel_rgb(screen, 72, 100));
}

TEST_F(View, TheMiniMapShowsTheWorldAtAQuarter) {
    active_predators = 1;
    predator_table[0].x = 400;
    predator_table[0].y = 200;
    fish_table[1].x = 800;
    fish_table[1].y = 200;
    fish_table[2].x = 800;
    fish_table[2].y = 600;
    // State 2 changes the dot's colour: fish 2 shows 0x48FF00 where the free fish shows 0x62B0FF.
    fish_table[2].state = 2;
    make_islands({{1000, 800}});
    player().state = kEaten;  // the dead player keeps its dot
    draw_minimap(screen, sounds);
    // Points clear of the game-over boxes.
    EXPECT_EQ(0x2C4486u, pixel_rgb(screen, 250, 150));
    // A world position divided by four is the dot's top-left corner. The predator at (400, 200)
    // starts at (100, 50), and its dot reaches x 108 but not 109. In the same way the island at
    // (1000, 800) starts at (250, 200) and the player at (600, 500) at (150, 125).
    EXPECT_EQ(0x000000u, pixel_rgb(screen, 108, 54));
    EXPECT_EQ(0x2C4486u, pixel_rgb(screen, 109, 54));
    EXPECT_EQ(0x62B0FFu, pixel_rgb(screen, 202, 52));
    EXPECT_EQ(0x48FF00u, pixel_rgb(screen, 200, 150));
    EXPECT_EQ(0xC0C0C0u, pixel_rgb(screen, 266, 216));
    EXPECT_EQ(0xFFC0C0u, pixel_rgb(screen, 153, 128));
}

TEST_F(View, TheBackdropScrollOffsetWrapsWithBothEndsIncluded) {
    struct Case {
        int16_t x, y, direction, step, want_x, want_y;
    };
    // Offsets run from 0 to 320 and from 0 to 240 with both ends valid, so one step past 320 gives
    // 0 and one step below 0 gives 320. A diagonal moves both axes by the full step, and direction
    // 5 or a step of 0 leaves the offset alone.
    const Case cases[] = {
        {320, 240, 5, 1, 320, 240}, {320, 120, 6, 1, 0, 120}, {0, 120, 4, 1, 320, 120},
        {100, 100, 9, 2, 102, 102}, {100, 100, 1, 2, 98, 98}, {100, 100, 2, 2, 100, 98},
        {100, 100, 8, 0, 100, 100}, {100, 240, 8, 1, 100, 0}, {100, 0, 2, 1, 100, 240},
    };
    for (const Case& c : cases) {
        ocean_scroll = ScrollOffset{c.x, c.y};
        // The scroll follows the current the player is in, not the player's own direction.
        current_table[player().current].direction = c.direction;
        scroll_step = c.step;
        scroll_ocean_step();
        EXPECT_EQ(c.want_x, ocean_scroll.x) << c.x << "," << c.y << " " << c.direction;
        EXPECT_EQ(c.want_y, ocean_scroll.y) << c.x << "," << c.y << " " << c.direction;
    }
}

TEST_F(View, TheBackdropTilesTheScreenFromTheOffset) {
    // Opposite corners of the picture are marked so that the seam between two tiles can be
    // located.
    fill_rgb(backdrop, 0, 0, 1, 1, 0xFF0000);
    fill_rgb(backdrop, 319, 239, 1, 1, 0x00FF00);
    ocean_scroll = ScrollOffset{30, 40};
    blit_ocean_left(screen, backdrop);
    blit_ocean_right(screen, backdrop);
    EXPECT_EQ(0xFF0000u, pixel_rgb(screen, 30, 40));
    // The offset is where the picture's top-left pixel lands, so the pixel up and to the left of
    // it is the last one, (319, 239), of the neighbouring tile.
    EXPECT_EQ(0x00FF00u, pixel_rgb(screen, 29, 39));
    EXPECT_EQ(0x204060u, pixel_rgb(screen, 31, 40));
    // The far end of the range looks the same as offset (0, 0), because the tiles repeat every 320
    // x 240 pixels.
    ocean_scroll = ScrollOffset{320, 240};
    blit_ocean_left(screen, backdrop);
    blit_ocean_right(screen, backdrop);
    EXPECT_EQ(0xFF0000u, pixel_rgb(screen, 0, 0));
}

}  // namespace
