#!/usr/bin/env bash
# The bench under a real window manager: the program is driven to the bench,
# then the close box of the bench's title bar is clicked as a user would
# (the bench declares no control box, but openbox draws its buttons whatever
# a window's hints say).
# It must ask the exit question (answered Yes by the test steps) and end
# with status 0.  Needs xvfb-run, openbox, xdotool and xwininfo; without
# them the test is skipped (status 77).
# Usage: titlebar_close_openbox.sh PROGRAM [STEP ...] (steps after the registration)
set -uo pipefail
program=$1
shift
extra=
for s in "$@"; do extra+=";$s"; done
for t in xvfb-run openbox xdotool xwininfo xprop; do
  command -v "$t" >/dev/null || { echo "no $t: skipped"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work XDG_RUNTIME_DIR=$work
export LAB_TEST_STEPS="click:CmdДальше;set:TextSurname=Иванов;set:TextGroup=РТ-11;click:CmdNewWork$extra"
export PROGRAM=$program OUT=$work/out.txt LAST=${LAB_TEST_STEPS##*;}
unset QT_QPA_PLATFORM
xvfb-run -a -s "-screen 0 1600x1200x24" bash -c '
openbox >/dev/null 2>&1 &
for i in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.1; done
"$PROGRAM" >"$OUT" 2>&1 &
pid=$!
win=
for i in $(seq 300); do
  win=$(xdotool search --onlyvisible --name "Преобразователи частота" 2>/dev/null | head -1)
  [ -n "$win" ] && xprop -id "$win" _NET_FRAME_EXTENTS 2>/dev/null | grep -q = && break
  win=; sleep 0.1
done
if [ -z "$win" ]; then
  echo "the bench never showed; visible windows:"
  for w in $(xdotool search --onlyvisible --name . 2>/dev/null); do echo "  $w $(xdotool getwindowname $w 2>/dev/null)"; done
  kill $pid; exit 1
fi
# The close box once the last step has been taken (and has had its time).
for i in $(seq 300); do grep -qF "step: $LAST" "$OUT" && break; sleep 0.1; done
sleep 1
x=$(xwininfo -id "$win" | awk "/Absolute upper-left X/{print \$4}")
y=$(xwininfo -id "$win" | awk "/Absolute upper-left Y/{print \$4}")
w=$(xwininfo -id "$win" | awk "/Width:/{print \$2}")
top=$(xprop -id "$win" _NET_FRAME_EXTENTS | sed "s/.*= //" | cut -d, -f3 | tr -d " ")
# The close box sits at the right end of the title bar.
xdotool mousemove $((x + w - 8)) $((y - top / 2)) click 1
for i in $(seq 200); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
if kill -0 $pid 2>/dev/null; then echo "still running after the close box"; kill $pid; exit 1; fi
wait $pid
rc=$?
kill %1 2>/dev/null
exit $rc'
rc=$?
grep -v '^step' "$OUT"
[ $rc -eq 0 ] || { echo "exit status $rc"; exit 1; }
grep -q '^box: Выход из программы: Убедитесь, что данные эксперимента сохранены и Файл отчёта сформирован! Для выхода нажмите ДА. Для продолжения работы нажмите НЕТ$' "$OUT" \
  || { echo "the exit question was not asked"; exit 1; }
exit 0
