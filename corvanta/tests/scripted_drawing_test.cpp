/*
 * Prepares the drawing fixture, the pictures, the scripted clock and an empty event queue, then
 * restores the clock before the base teardown.
 */
#include "scripted_drawing_test.h"

#include <SDL.h>

#include "scripted_clock.h"

void ScriptedDrawingTest::SetUp() {
    DrawingTest::SetUp();
    world_builder::write_screen_pictures();
    scripted_clock::install();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
}

void ScriptedDrawingTest::TearDown() {
    scripted_clock::remove();
    DrawingTest::TearDown();
}
