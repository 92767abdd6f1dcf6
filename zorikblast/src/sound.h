// Plays what the logic asked for, in order, with the loaded samples and music.
#pragma once

#include "audio_cues.h"

// Every sample on the first free channel, once; music with its loop count. Empties `cues`.
void play_cues(AudioCues& cues);
