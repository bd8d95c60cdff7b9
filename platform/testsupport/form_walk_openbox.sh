#!/usr/bin/env bash
# The form walk under a real window manager: PROGRAM started on an Xvfb
# screen of SIZE (e.g. 1024x768) with openbox, driven by LAB_TEST_STEPS, each
# window it shows checked against TABLE (LAB_FORM_WALK, platform/ui/FormWalk.h)
# once openbox has framed it.  Needs Xvfb and openbox; without them the
# test is skipped (status 77).
# Usage: form_walk_openbox.sh PROGRAM TABLE SIZE   (steps in LAB_TEST_STEPS)
set -uo pipefail
program=$1 table=$2 size=$3
for t in Xvfb openbox xprop; do
  command -v "$t" >/dev/null || { echo "no $t: skipped"; exit 77; }
done
work=$(mktemp -d)
export HOME=$work XDG_RUNTIME_DIR=$work LAB_SOUND=off LAB_FORM_WALK=$table
unset QT_QPA_PLATFORM
# The server picks a free display itself and writes its number when it is
# ready (-displayfd), so walks run side by side never share a screen.
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $wm $xvfb 2>/dev/null; wait $xvfb 2>/dev/null; rm -rf "$work"' EXIT
wm=
for i in $(seq 200); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=:$(tr -d '[:space:]' <"$work/display")
openbox >/dev/null 2>&1 &
wm=$!
for i in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.1; done
cd "$(dirname "$program")" || exit 1
"$program" >"$work/out.txt" 2>&1
rc=$?
grep -v '^step' "$work/out.txt"
[ $rc -eq 0 ] || { echo "exit status $rc"; exit 1; }
exit 0
