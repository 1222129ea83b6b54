#!/usr/bin/env bash
# Runs the monkey on a desktop of its own (tests/e2e/on_xvfb_desktop: Xvfb
# on a free display, openbox with this folder's configuration), then kx_monkey
# with the remaining arguments.
#   run_monkey.sh KX_MONKEY PROGRAM [--events N | --minutes M] [--seed S]
# KX_MONKEY_SEED in the environment sets the seed (to replay a walk), over
# any --seed given.
# Exit code 77: a tool is missing, the run is skipped.
set -u

[ $# -ge 2 ] || { echo "usage: $0 KX_MONKEY PROGRAM [OPTIONS...]" >&2; exit 2; }
monkey=$1
shift

for tool in Xvfb openbox xdotool xprop setpriv dbus-run-session; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIPPED: $tool is not installed (./kx installs it)"
    exit 77
  fi
done

seed=()
[ -n "${KX_MONKEY_SEED:-}" ] && seed=(--seed "$KX_MONKEY_SEED")
here=$(dirname "$0")
export KX_OPENBOX_RC="$here/openbox_rc.xml" QT_QPA_PLATFORM=xcb
exec "$here/../e2e/on_xvfb_desktop" "$monkey" "$@" "${seed[@]}"
