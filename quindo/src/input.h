// The input model every loop of the game shares: one event per frame turned into held flags,
// the confirm set, the wait for a confirm button and the ten volume levels.
#pragma once

#include <SDL.h>

#include <cstdint>

#include "platform/pad_buttons.h"

constexpr int kInputFlagCount = SDLK_LAST;  // 323: one flag per SDL key symbol

// Keys the game reads itself (pad buttons share the same array by their numbers).
constexpr int kKeyB = SDLK_d;
constexpr int kKeyX = SDLK_s;
constexpr int kKeyStart = SDLK_x;
constexpr int kKeyY = SDLK_w;
constexpr int kKeyVolumeDown = SDLK_c;
constexpr int kKeyVolumeUp = SDLK_v;
constexpr int kMouseLeft = SDL_BUTTON_LEFT;  // 1

constexpr uint8_t kVolumeLevelCount = 10;

extern uint8_t key_state[kInputFlagCount];    // keys by symbol and pad buttons by number
extern uint8_t mouse_state[kInputFlagCount];  // mouse buttons by number
extern SDL_Event event;                       // the last event taken; kept over empty frames
extern uint8_t quit_requested;                // never cleared once set
extern uint8_t volume_level;                  // 1..10

// Where an event is taken; the screens differ in how mouse buttons, quit and resize act.
enum class InputScreen {
    play,        // menu, countdown and play
    wait,        // wait_button
    leave,       // credits and scores
    name_entry,  // the name wheel
};

struct TakenEvent {
    bool taken = false;  // the queue held an event
    bool quit = false;   // it was SDL_QUIT
};

// Takes at most one event from SDL's queue into `event` and turns it into flags. Once the game is
// asked to leave (leave_asked) it sets quit_requested, in the wait too.
TakenEvent take_event(InputScreen where);

// True once the desktop window's close button has been pressed (platform/display.h) or SIGINT or
// SIGTERM has come (platform/quit_signals.h), and then quit_requested is set: every screen ends at
// its next frame the way the game's own quit ends it. The menu ends the program; a game under way
// is abandoned (no "Game Over" wait, no name entry); a name entry under way is accepted as it
// stands, as ESC accepts it.
bool leave_asked();

// Sets every flag of key_state and mouse_state to 0.
void clear_input();

// True when a button of the confirm set is held: 'd', B, START, 'x', the stick, left mouse.
bool confirm_held();
bool held(int key_or_button);
// True when `event` holds a mouse motion (also in a frame whose poll took nothing).
bool pointer_moved();

// The volume buttons of the menu, play, credits, scores and name entry: down ('c' or 17), then
// up ('v' or 16), each through change_volume.
void apply_volume_buttons();

// Waits until a confirm button is held (then clears the flags) or a quit event arrives, or the
// desktop window is closed.
void wait_button();

// direction 0: one level down, 1: one level up; then sets the mixer and clears every flag.
void change_volume(int8_t direction);
// The mixer volume (0-128) of a level.
int volume_for_level(int level);
