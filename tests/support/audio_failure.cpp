/*
 * Opens sound in two death-test children, each with an environment meant to make SDL's audio fail,
 * and matches the exit status and error output.
 */
#include "audio_failure.h"

#include <cstdlib>

#include <gtest/gtest.h>

void expect_audio_failures_exit_with_cause_and_hint(void (*open_sound)()) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The variables are set inside the statement, so only the child's environment changes.
    EXPECT_EXIT(
        {
            setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
            open_sound();
        },
        testing::ExitedWithCode(1),
        "^error initialize audio: No available audio device\n"
        "run with SDL_AUDIODRIVER=dummy to play without sound\n$");
    EXPECT_EXIT(
        {
            setenv("SDL_AUDIODRIVER", "disk", 1);
            setenv("SDL_DISKAUDIOFILE", "/nonexistent-folder/audio.raw", 1);
            open_sound();
        },
        testing::ExitedWithCode(1),
        "^error initialize audio: .*/nonexistent-folder/audio.raw.*\n"
        "run with SDL_AUDIODRIVER=dummy to play without sound\n$");
}
