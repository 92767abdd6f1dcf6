// The sample banks' start when the mixer cannot open, checked the same way for every bank that
// ends the program with "error initialize audio: " and the no-sound hint.
#pragma once

// Runs `open_sound` in a death-test child twice: with an audio driver that does not exist, and
// with the disk driver writing into a folder that does not exist. Each must end with status 1,
// the line naming the cause (SDL's own, not an older error), then the hint.
void expect_audio_failures_exit_with_cause_and_hint(void (*open_sound)());
