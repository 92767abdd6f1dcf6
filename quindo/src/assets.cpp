#include "assets.h"

#include <string>

#include "input.h"
#include "platform/image_gate.h"
#include "platform/load_gate.h"
#include "platform/loadable_file.h"
#include "score_file.h"
#include "system.h"
#include "text.h"
#include "timer.h"

SDL_Surface* logo = nullptr;
SDL_Surface* splash = nullptr;
SDL_Surface* player_sprite = nullptr;
SDL_Surface* enemy_sprites[kEnemyCount] = {};
SDL_Surface* background = nullptr;
Mix_Chunk* speech_countdown = nullptr;
Mix_Chunk* speech_play = nullptr;
Mix_Chunk* speech_scores = nullptr;
Mix_Chunk* speech_credits = nullptr;
Mix_Chunk* speech_quit = nullptr;
Mix_Chunk* speech_gameover = nullptr;
Mix_Music* music1 = nullptr;
Mix_Music* music2 = nullptr;

namespace {

constexpr int kLogoSeconds = 3;
constexpr int kSplashSeconds = 3;
constexpr uint32_t kWaitSliceMs = 10;

const char* const kEnemyFiles[kEnemyCount] = {
    "quindo/e1sprite.png",
    "quindo/e2sprite.png",
    "quindo/e3sprite.png",
    "quindo/e4sprite.png",
};

// Black screen, the picture whole at (0, 0), flip.
void show_full_screen(SDL_Surface* picture) {
    SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 0, 0, 0));
    draw_whole(picture);
    system_hooks.flip(screen);
}

template <typename T, typename Free>
void release(T*& item, Free free_item) {
    if (item != nullptr)
        free_item(item);
    item = nullptr;
}

}  // namespace

SDL_Surface* load_picture_or_exit(const char* path) {
    // FIX(quindo-unchecked-loads): guards against converting, drawing or measuring a picture
    // that did not load.
    // FIX(quindo-loads-checked): guards against a FIFO or a huge file holding start-up, and the
    // answer to SIGTERM, for ever: it is a file that does not load (so are a sample's, a track's).
    // FIX(quindo-one-line-per-picture): guards against libpng's own line on standard error
    // beside the game's: the gate joins what it says to the reason in the game's one line.
    // FIX(quindo-loads-gated): guards against a header that claims far more than the file holds:
    // the gate refuses it, the cause in SDL's error (IMG_GetError is SDL's error).
    SDL_Surface* loaded = load_gated_image(path);
    if (loaded == nullptr)
        exit_with_message(1, "quindo: cannot load %s\n",
                          (std::string(path) + ": " + SDL_GetError()).c_str());
    SDL_Surface* converted = SDL_DisplayFormat(loaded);
    SDL_FreeSurface(loaded);
    if (converted == nullptr)
        exit_with_message(1, "quindo: cannot convert %s to the screen's format\n", path);
    hold_gated_picture(converted);  // in the loaded picture's place among the game's
    return converted;
}

Mix_Chunk* load_sample_or_exit(const char* path) {
    // FIX(quindo-loads-gated): a WAV the gate refuses (no PCM, a rate or a count of channels the
    // mixer's conversion cannot take, past its bound) ends the game as one that does not load.
    Mix_Chunk* sample = load_gated_sample(path);
    if (sample == nullptr)
        exit_with_message(1, "quindo: cannot load %s\n",
                          (std::string(path) + ": " + Mix_GetError()).c_str());
    return sample;
}

Mix_Music* load_music_or_exit(const char* path) {
    Mix_Music* music = loadable_file(path) ? Mix_LoadMUS(path) : nullptr;
    if (music == nullptr)
        exit_with_message(1, "quindo: cannot load %s\n",
                          (std::string(path) + ": " + Mix_GetError()).c_str());
    return music;
}

void wait_whole_seconds(int since, int seconds) {
    // FIX(quindo-busy-wait): sleeps in slices and keeps SDL's events flowing. The window's close
    // button ends it: loading goes on and the menu ends the game.
    while ((game_ticks() - since) / 1000 < seconds && !leave_asked()) {
        SDL_PumpEvents();
        game_clock.delay(kWaitSliceMs);
    }
}

void load_assets() {
    const int t0 = game_ticks();
    logo = load_picture_or_exit("quindo/vapterinlogo.png");
    show_full_screen(logo);
    splash = load_picture_or_exit("quindo/splashscreen.png");
    // The logo stays until 3 s after loading began, its own loading and the splash's included.
    wait_whole_seconds(t0, kLogoSeconds);
    const int t1 = game_ticks();
    show_full_screen(splash);
    wait_whole_seconds(t1, kSplashSeconds);
    // The splash stays on the screen through the rest of the loading.
    player_sprite = load_picture_or_exit("quindo/p1sprite.png");
    for (int k = 0; k < kEnemyCount; ++k)
        enemy_sprites[k] = load_picture_or_exit(kEnemyFiles[k]);
    background = load_picture_or_exit("quindo/bg.png");
    load_title_font(kTitleFontSize);
    load_menu_font(kMenuFontSize);
    load_hud_font(kHudFontSize);
    load_small_font(kSmallFontSize);
    speech_countdown = load_sample_or_exit("quindo/speech_countdown.wav");
    speech_play = load_sample_or_exit("quindo/speech_play.wav");
    speech_scores = load_sample_or_exit("quindo/speech_scores.wav");
    speech_credits = load_sample_or_exit("quindo/speech_credits.wav");
    speech_quit = load_sample_or_exit("quindo/speech_quit.wav");
    speech_gameover = load_sample_or_exit("quindo/speech_gameover.wav");
    music1 = load_music_or_exit("quindo/music1.ogg");
    music2 = load_music_or_exit("quindo/music2.ogg");
    load_scores();
}

void free_assets_for_quit() {
    release(player_sprite, SDL_FreeSurface);
    for (SDL_Surface*& enemy : enemy_sprites)
        release(enemy, SDL_FreeSurface);
    release(logo, SDL_FreeSurface);
    release(splash, SDL_FreeSurface);
    Mix_CloseAudio();
    release(music1, Mix_FreeMusic);
    release(music2, Mix_FreeMusic);
    release(speech_countdown, free_gated_sample);
    release(speech_play, free_gated_sample);
    release(speech_scores, free_gated_sample);
    release(speech_credits, free_gated_sample);
    release(speech_quit, free_gated_sample);
    release(speech_gameover, free_gated_sample);
    close_fonts();
}

void play_speech(Mix_Chunk* sample) {
    if (sample != nullptr)
        Mix_PlayChannel(-1, sample, 0);
}

void play_music(Mix_Music* music) {
    if (music != nullptr)
        Mix_PlayMusic(music, -1);
}
