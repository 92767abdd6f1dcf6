// pondtrail: steer over a rippling pond and cut the falling enemies with your trail.
#include "assets.h"
#include "game.h"
#include "sound.h"
#include "system.h"

int main(int, char**) {
  if (!init_system()) return 1;
  if (!load_assets()) {
    // Without its pictures the game cannot run: hand back to the console's menu as at any end.
    quit_to_menu();
    return 1;
  }
  run_splash();
  main_menu.setup(160, 120, "PLAY", "SCORES", "OPTIONS", "EXIT");
  water = new Water(back_pic);
  play_music(music, -1);

  FrameLoop loop;
  while (!loop.quit) {
    loop.run_pass();
    end_frame();
  }
  quit_to_menu();
  return 1;  // only when the console's menu program could not be started
}
