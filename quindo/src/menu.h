// The menu: the player's block is a cursor, and an item is chosen by touching its block.
#pragma once

enum MenuChoice : int {
    kChoiceNone = 0,
    kChoicePlay = 1,
    kChoiceScores = 2,
    kChoiceCredits = 3,
    kChoiceQuit = 4
};

struct MenuItem {
    int x;  // the item's block (enemy picture e1-e4) at (x, y)
    int y;
    const char* label;
    int label_x;
    int label_y;
};
constexpr int kMenuItemCount = 4;
extern const MenuItem kMenuItems[kMenuItemCount];

struct MenuCursor {
    int x = 149;
    int y = 108;
};

// The highest-numbered item whose block the cursor's block touches, or kChoiceNone.
int menu_selection(const MenuCursor& cursor);
void draw_menu(const MenuCursor& cursor, int selection);
// Steps after the flip: this frame's event, ESC, the pointer, the volume and the cursor moves.
// True when a confirm button is held.
bool menu_input(MenuCursor& cursor);
// The menu loop; returns only when quit_requested is set.
void run_menu();
// Everything after start-up: the logo, the splash and every asset (load_assets), the menu's
// music, then the menu until quit_requested is set.
void run_game();
