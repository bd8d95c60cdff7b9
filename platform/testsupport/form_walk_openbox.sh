#!/usr/bin/env bash
# The form walk under a real window manager: PROGRAM started on an Xvfb
# screen of SIZE (e.g. 1024x768) with openbox, driven by LAB_TEST_STEPS, each
# window it shows checked against TABLE (LAB_FORM_WALK, platform/ui/FormWalk.h)
# once openbox has framed it.  Needs xvfb-run and openbox; without them the
# test is skipped (status 77).
# Usage: form_walk_openbox.sh PROGRAM TABLE SIZE   (steps in LAB_TEST_STEPS)
set -uo pipefail
program=$1 table=$2 size=$3
for t in xvfb-run openbox xprop; do
  command -v "$t" >/dev/null || { echo "no $t: skipped"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work XDG_RUNTIME_DIR=$work LAB_SOUND=off LAB_FORM_WALK=$table
export PROGRAM=$program OUT=$work/out.txt
unset QT_QPA_PLATFORM
cd "$(dirname "$program")" || exit 1
xvfb-run -a -s "-screen 0 ${size}x24" bash -c '
openbox >/dev/null 2>&1 &
for i in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.1; done
"$PROGRAM" >"$OUT" 2>&1
rc=$?
kill %1 2>/dev/null
exit $rc'
rc=$?
grep -v '^step' "$OUT"
[ $rc -eq 0 ] || { echo "exit status $rc"; exit 1; }
exit 0
