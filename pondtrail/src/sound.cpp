#include "sound.h"

#include "platform/load_gate.h"
#include "platform/loadable_file.h"

// FIX(pondtrail-loads-checked): a FIFO or a huge file is a sound that does not load, instead of
// holding start-up for ever.
// FIX(pondtrail-loads-gated): so is a WAV the gate refuses (no PCM, a rate or a count of channels
// the mixer's conversion cannot take, past its bound): the mixer decodes only what it checked.
Mix_Chunk* load_sound(const char* path) {
    return load_gated_sample(path);
}

void play_sound(Mix_Chunk* sample, int loops) {
    if (sample == nullptr)
        return;
    Mix_PlayChannel(-1, sample, loops);
}

Mix_Music* load_music(const char* path) {
    return loadable_file(path) ? Mix_LoadMUS(path) : nullptr;
}

void play_music(Mix_Music* music, int loops) {
    if (music == nullptr)
        return;
    Mix_PlayMusic(music, loops);
}

void free_sound(Mix_Chunk* sample) {
    free_gated_sample(sample);
}
void pause_music() {
    Mix_PauseMusic();
}
void halt_music() {
    Mix_HaltMusic();
}
void free_music(Mix_Music* music) {
    Mix_FreeMusic(music);
}
