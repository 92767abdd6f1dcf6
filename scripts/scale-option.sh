# The one rule for the window's scale (--scale N), sourced by ./play and scripts/start-game.

max_scale=10

# Returns 0 when $1 is a scale; otherwise says why on standard error and returns 2.
check_scale() {
  if ! [[ "$1" =~ ^[0-9]{1,9}$ ]] || (( 10#$1 < 1 || 10#$1 > max_scale )); then
    echo "--scale takes a whole number from 1 to $max_scale, not '$1'" >&2
    return 2
  fi
}
