# The check that a game has somewhere to show its window, sourced by ./play and scripts/start-game.

# Returns 0 when SDL can open the game's screen: an X or Wayland display is set, or SDL's video
# driver is chosen by hand (SDL_VIDEODRIVER, e.g. the console's framebuffer). Otherwise says so in
# one line, with how to run anyway, and returns 1: without it the game would start in a window
# nobody sees, or draw as text in the terminal, and wait for keys that cannot come.
# FIX(play-without-display): guards against a game started without a display: one line names the
# cause instead.
check_display() {
  local game=$1
  if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ] || [ -n "${SDL_VIDEODRIVER:-}" ]; then
    return 0
  fi
  echo "no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set); to run" \
    "anyway, choose SDL's video driver, e.g. SDL_VIDEODRIVER=fbcon ./play --scale 1 $game for" \
    "the console's framebuffer" >&2
  return 1
}
