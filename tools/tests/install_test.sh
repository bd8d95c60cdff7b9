#!/usr/bin/env bash
# install_test.sh BUILD_DIR SCREEN_GRAB: the suite installed as a desktop
# application.  A DESTDIR-staged install: launchers, binaries, assets, tone
# libraries, desktop files, icons and metainfo where they belong, naming the
# prefix and not the staging folder, validated by desktop-file-validate and
# appstreamcli.  A temporary prefix: frontend started from its launcher under
# Xvfb shows its title form with its pictures, and still starts (blank
# pictures) when its asset folder is gone.  An unwritable prefix fails with a
# message.
set -uo pipefail
BUILD=$(cd "$1" && pwd)
GRAB=$2
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
PROGRAMS=()
for f in "$BUILD"/bin/*/; do
  n=$(basename "$f")
  [[ -x $BUILD/bin/$n/$n && $n != lib ]] && PROGRAMS+=("$n")
done

passed=0 failed=0
check() {  # name command...
  local name=$1; shift
  if "$@"; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAILED: $name"; fi
}
((${#PROGRAMS[@]} > 0)) || { echo "no programs built in $BUILD"; exit 1; }

# ---- staged install
P=/opt/radio-trainers-test
S=$T/stage
if ! DESTDIR=$S cmake --install "$BUILD" --prefix "$P" > "$T/install.log" 2>&1; then
  cat "$T/install.log"; echo "staged install failed"; exit 1
fi
R=$S$P
for n in "${PROGRAMS[@]}"; do
  id=ru.radiotrainers.$n
  d=$R/share/applications/$id.desktop
  m=$R/share/metainfo/$id.metainfo.xml
  check "$n: launcher runs the binary" bash -c "[[ -L '$R/bin/radio-trainers-$n' && \$(readlink -f '$R/bin/radio-trainers-$n') == '$R/lib/radio-trainers/$n' && -x '$R/lib/radio-trainers/$n' ]]"
  check "$n: assets under share" test -d "$R/share/radio-trainers/$n"
  check "$n: common assets too" test -f "$R/share/radio-trainers/$n/hand.ico"
  check "$n: desktop file" test -f "$d"
  check "$n: Exec names the prefix" grep -qx "Exec=$P/bin/radio-trainers-$n" "$d"
  check "$n: Name in Russian" env LC_ALL=C.UTF-8 grep -qP '^Name=.*\p{Cyrillic}' "$d"
  check "$n: Comment" grep -q "^Comment=." "$d"
  check "$n: one main category" grep -qx "Categories=Education;Electronics;" "$d"
  check "$n: Icon" grep -qx "Icon=$id" "$d"
  check "$n: icon installed" test -s "$R/share/icons/hicolor/scalable/apps/$id.svg"
  check "$n: metainfo launches the desktop file" grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$m"
  check "$n: metainfo summary ru and en" bash -c "grep -q '<summary>' '$m' && grep -q '<summary xml:lang=\"ru\">' '$m'"
  # The tone libraries, loaded by name with dlopen, lie where the binary's RUNPATH points.
  rp=$(readelf -d "$R/lib/radio-trainers/$n" | sed -n 's/.*R\(UN\)\{0,1\}PATH.*\[\(.*\)\]/\2/p')
  check "$n: RUNPATH finds libtonesynth.so" test -f "${rp//\$ORIGIN/$R/lib/radio-trainers}/libtonesynth.so"
done
check "tone libraries installed" test -f "$R/lib/radio-trainers/libbeeptone.so"
check "staging folder not written into any file" bash -c "! grep -rlF '$S' '$R/share/applications' '$R/share/metainfo'"
check "desktop files validate" desktop-file-validate "$R"/share/applications/*.desktop
check "metainfo validates" appstreamcli validate --no-net "$R"/share/metainfo/*.metainfo.xml

# ---- a temporary prefix, started under Xvfb
Q=$T/prefix
cmake --install "$BUILD" --prefix "$Q" > /dev/null 2>&1
mkdir -p -m 700 "$T/home"
start() {  # out.png: starts frontend from the launcher, grabs its first window, ends it
  xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    HOME="$1" XDG_RUNTIME_DIR="$1" LAB_SOUND=off QT_QPA_PLATFORM=xcb "$2/bin/radio-trainers-frontend" > "$4.log" 2>&1 &
    pid=$!
    QT_QPA_PLATFORM=xcb "$3" "$4" 20 > "$4.colours"
    grabbed=$?
    alive=0; kill -0 $pid 2>/dev/null && alive=1
    kill $pid 2>/dev/null; wait $pid
    echo "$grabbed $alive" > "$4.status"' _ "$T/home" "$Q" "$GRAB" "$1"
}
start "$T/with.png"
check "installed frontend shows a window" grep -qx "0 1" "$T/with.png.status"
mv "$Q/share/radio-trainers/frontend" "$Q/share/radio-trainers/frontend.away"
start "$T/without.png"
check "without its assets it still runs" grep -qx "0 1" "$T/without.png.status"
with=$(sed -n 's/colours //p' "$T/with.png.colours"); without=$(sed -n 's/colours //p' "$T/without.png.colours")
check "its pictures are on the window (colours: ${with:-none} with assets, ${without:-none} without)" \
  test "${with:-0}" -gt "$((${without:-0} + 20))" -a -n "$without"
mv "$Q/share/radio-trainers/frontend.away" "$Q/share/radio-trainers/frontend"

# Every launcher opens its program's first window.
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  for n in "${@:5}"; do
    HOME="$1" XDG_RUNTIME_DIR="$1" LAB_SOUND=off QT_QPA_PLATFORM=xcb "$2/bin/radio-trainers-$n" > "$4/$n.log" 2>&1 &
    pid=$!
    QT_QPA_PLATFORM=xcb "$3" "$4/$n.png" 20 > /dev/null
    grabbed=$?
    alive=0; kill -0 $pid 2>/dev/null && alive=1
    kill $pid 2>/dev/null; wait $pid
    echo "$grabbed $alive" > "$4/$n.status"
  done' _ "$T/home" "$Q" "$GRAB" "$T" "${PROGRAMS[@]}"
for n in "${PROGRAMS[@]}"; do
  check "$n: its launcher opens a window" grep -qx "0 1" "$T/$n.status"
done
if ((failed)); then cat "$T"/*.log; fi
[[ -n ${LAB_KEEP_SCREENS:-} ]] && cp "$T/with.png" "$T/without.png" "$LAB_KEEP_SCREENS"/

# ---- an unwritable prefix: a file where a folder should be
touch "$T/file"
cmake --install "$BUILD" --prefix "$T/file/prefix" > "$T/bad.log" 2>&1
rc=$?
check "unwritable prefix fails" test $rc -ne 0 -a $rc -lt 128
check "unwritable prefix names the folder" grep -q "$T/file/prefix" "$T/bad.log"

echo "$passed passed, $failed failed"
((failed == 0))
