// The frame loop of play: draw or advance the level, update the world, flip, read the pad, pace.
#pragma once

// Frames until level 8 is won or the player quits. Each frame waits what frame_pace asks for on
// frame_clock, the clock that a test may drive.
void run_frame_loop();
