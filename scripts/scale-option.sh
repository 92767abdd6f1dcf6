# The one rule for the window's scale (--scale N), sourced by ./play and scripts/start-game.

max_scale=10
# The game's screen, which a scale of N shows in a window of N times its size.
game_width=320
game_height=240

# Returns 0 when $1 is a scale; otherwise says why on standard error and returns 2.
check_scale() {
  if ! [[ "$1" =~ ^[0-9]{1,9}$ ]] || (( 10#$1 < 1 || 10#$1 > max_scale )); then
    echo "--scale takes a whole number from 1 to $max_scale, not '$1'" >&2
    return 2
  fi
}

# The screen's size as "W H": the primary monitor's (xrandr), else the whole X screen's (xdpyinfo);
# nothing when it cannot be read (no display, or neither tool installed yet).
# FIX(primary-monitor-scale): scripts/install-deps installs xrandr (x11-xserver-utils); without
# it the whole X screen was read, and on two monitors the default window was sized for both.
screen_size() {
  local size=""
  if command -v xrandr >/dev/null 2>&1; then
    size=$(xrandr --current 2>/dev/null | awk '
      / connected/ { for (i = 1; i <= NF; i++) if ($i ~ /^[0-9]+x[0-9]+\+/) {
          split($i, a, /[x+]/); s = a[1] " " a[2]
          if ($0 ~ / primary /) { print s; found = 1; exit }
          if (first == "") first = s } }
      END { if (!found && first != "") print first }')
  fi
  if [ -z "$size" ] && command -v xdpyinfo >/dev/null 2>&1; then
    size=$(xdpyinfo 2>/dev/null | awk '/dimensions:/ { split($2, a, "x"); print a[1] " " a[2]; exit }')
  fi
  echo "$size"
}

# Returns 0 when the window of scale $1 (a scale check_scale took) fits the screen, or when the
# screen's size is not known; otherwise says so, with the largest scale that fits, and returns 2.
# Scale 1, the smallest window there is, always passes.
check_scale_fits() {
  local scale=$(( 10#$1 )) size width height largest by_height
  size=$(screen_size)
  [ -n "$size" ] || return 0
  read -r width height <<<"$size"
  largest=$(( width / game_width ))
  by_height=$(( height / game_height ))
  [ "$by_height" -lt "$largest" ] && largest=$by_height
  [ "$largest" -lt 1 ] && largest=1
  if [ "$scale" -gt "$largest" ]; then
    echo "--scale $scale makes a $(( game_width * scale ))x$(( game_height * scale )) window," \
      "larger than the ${width}x${height} screen: the largest scale that fits is $largest" >&2
    return 2
  fi
}
