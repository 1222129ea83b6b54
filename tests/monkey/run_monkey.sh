#!/usr/bin/env bash
# Runs the monkey on a display of its own: Xvfb on a free display number,
# openbox as the window manager, then kx_monkey with the remaining arguments.
#   run_monkey.sh KX_MONKEY PROGRAM [--events N | --minutes M] [--seed S]
# KX_MONKEY_SEED in the environment sets the seed (to replay a walk), over
# any --seed given.
# Exit code 77: a tool is missing, the run is skipped.
set -u

[ $# -ge 2 ] || { echo "usage: $0 KX_MONKEY PROGRAM [OPTIONS...]" >&2; exit 2; }
monkey=$1
shift

for tool in Xvfb openbox xdotool xprop; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIPPED: $tool is not installed (./kx installs it)"
    exit 77
  fi
done

work=$(mktemp -d)
xvfb_pid=
wm_pid=
cleanup() {
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 300); do
  [ -s "$work/display" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || break
  sleep 0.1
done
[ -s "$work/display" ] || { echo "Xvfb does not start:"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$(head -n 1 "$work/display")"

# The window manager is up once it has set its check window on the root.
openbox --sm-disable --config-file "$(dirname "$0")/openbox_rc.xml" >"$work/openbox.log" 2>&1 &
wm_pid=$!
for _ in $(seq 300); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  kill -0 "$wm_pid" 2>/dev/null || break
  sleep 0.1
done
if ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
  echo "openbox does not start:"
  cat "$work/openbox.log"
  exit 1
fi

seed=()
[ -n "${KX_MONKEY_SEED:-}" ] && seed=(--seed "$KX_MONKEY_SEED")
echo "display $DISPLAY with openbox"
QT_QPA_PLATFORM=xcb "$monkey" "$@" "${seed[@]}"
