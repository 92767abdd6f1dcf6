// Play: one pass of the frame loop after another, paced at 55 ms, until the player's fish is dead.
#pragma once

#include "sound_cues.h"

// The normal view: the backdrop scrolled along the player's current, then the world and the HUD.
void draw_frame(SoundCues& sounds);

// What one pass of the frame loop ended with.
enum class FrameEnd {
    next_frame,  // wait for the pacer, then the next frame
    quit,        // the player asked to quit: the fish is dead, game over without the frame wait
};

// One pass: the world moves (unless paused), the view is drawn and flipped, the pad is read.
FrameEnd play_frame();

// Frames until the player's fish is dead (eaten, kills above saves, L + R or SDL's quit event).
// The desktop window's close button leaves the game through quit_to_menu.
void run_play();
