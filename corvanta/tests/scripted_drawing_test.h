// Test support: a fixture for tests that drive the game's screens with pad events on the scripted
// clock.
#pragma once

#include "tests/support/temp_dir.h"
#include "world_builder.h"

// A drawing test in a temporary working directory holding the full-screen pictures, with the
// scripted clock behind the game's waits and SDL's event queue emptied.
class ScriptedDrawingTest : public DrawingTest {
protected:
    void SetUp() override;
    void TearDown() override;
    TempDir dir_{TempDir::Mode::enter};
};
