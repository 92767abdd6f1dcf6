#include "sound.h"

Mix_Chunk* load_sound(const char* path) {
    SDL_RWops* stream = SDL_RWFromFile(path, "rb");
    if (stream == nullptr)
        return nullptr;
    return Mix_LoadWAV_RW(stream, 1);  // the loader closes the stream
}

void play_sound(Mix_Chunk* sample, int loops) {
    if (sample == nullptr)
        return;
    Mix_PlayChannel(-1, sample, loops);
}

Mix_Music* load_music(const char* path) {
    return Mix_LoadMUS(path);
}

void play_music(Mix_Music* music, int loops) {
    if (music == nullptr)
        return;
    Mix_PlayMusic(music, loops);
}

void free_sound(Mix_Chunk* sample) {
    Mix_FreeChunk(sample);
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
