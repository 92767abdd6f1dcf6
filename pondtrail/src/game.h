// The running game's objects and the frame loop that serves every screen after the splash.
#pragma once

#include <cstdint>

#include "enemies.h"
#include "menu.h"
#include "player.h"
#include "water.h"

extern int32_t score;          // the running game's score
extern Player* player;         // the running game's player (owned; replaced by reset_game)
extern EnemyList* enemy_list;  // the running game's enemies (owned; replaced by reset_game)
extern Water* water;           // built once before the frame loop
extern Menu main_menu;         // PLAY, SCORES, OPTIONS, EXIT; keeps its selection for the run
extern Menu pause_menu;        // CONTINUE, EXIT; set up again by every reset_game

enum MenuState : int { kMenuMain = 0, kMenuScores = 1, kMenuOptions = 2 };
// The items of the two menus, top to bottom.
enum MainMenuItem : int { kMainPlay = 0, kMainScores = 1, kMainOptions = 2, kMainExit = 3 };
enum PauseMenuItem : int { kPauseContinue = 0, kPauseExit = 1 };

// Sets up the main menu with its four items.
void setup_main_menu();

// Builds the objects of a fresh game: score 0, the pause menu, a new enemy list and player.
void reset_game();

// Shows the splash picture until START, B or Y is held, or a quit signal came; at least one frame
// is shown unless the signal came first.
void run_splash();

// The state of the one frame loop after the splash, and one pass of it without its end_frame.
struct FrameLoop {
    bool in_game = false;  // play or pause
    bool paused = false;
    bool new_game_pending = true;  // the next frame outside a game runs reset_game first
    int menu_state = kMenuMain;
    bool b_latch = true;  // a B press has been taken and is not taken again yet
    bool quit = false;    // EXIT chosen; the loop ends after this frame

    // Draws the water and the current screen and acts on its input. After a quit signal (SIGINT,
    // SIGTERM) `quit` is set, so the loop ends after this frame as after EXIT.
    void run_pass();

private:
    bool take_b();
    void menu_screen();
    void main_menu_screen();
    void play_frame();
    void pause_frame();

    EnemyFrame enemy_frame_;  // what this play frame's enemies show and play
};

// Everything after start-up: the splash, then the main menu over the water with its music and the
// frame loop, each pass followed by end_frame, until EXIT or a quit signal.
void run_game();
