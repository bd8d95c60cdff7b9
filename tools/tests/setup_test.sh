#!/usr/bin/env bash
# tools/setup against fake dpkg-query, apt-get, sudo and id: as root it
# installs what is missing itself, otherwise through sudo -n, and with neither
# it prints the apt-get line and fails; nothing missing installs nothing.
set -uo pipefail
SETUP=$(cd "$(dirname "$0")/.." && pwd)/setup
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
mkdir "$T/bin"
cat > "$T/bin/dpkg-query" <<'FAKE'
#!/usr/bin/env bash
pkg=${!#}
grep -qx "$pkg" "$FAKE_INSTALLED" && printf 'install ok installed' && exit 0
exit 1
FAKE
cat > "$T/bin/apt-get" <<'FAKE'
#!/usr/bin/env bash
echo "apt-get $* [uid=$FAKE_UID] [DEBIAN_FRONTEND=${DEBIAN_FRONTEND:-}]" >> "$FAKE_LOG"
FAKE
cat > "$T/bin/id" <<'FAKE'
#!/usr/bin/env bash
[[ ${1:-} == -u ]] && echo "$FAKE_UID"
FAKE
cat > "$T/bin/sudo" <<'FAKE'
#!/usr/bin/env bash
[[ $FAKE_SUDO == yes ]] || exit 1   # a password would be needed
[[ ${1:-} == -n ]] && shift
[[ ${1:-} == true ]] && exit 0
echo "sudo:" >> "$FAKE_LOG"
FAKE_UID=0 exec "$@"
FAKE
chmod +x "$T/bin"/*
export PATH="$T/bin:$PATH" FAKE_LOG="$T/log" FAKE_INSTALLED="$T/installed"

passed=0 failed=0
check() {  # name condition...
  local name=$1; shift
  if "$@"; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAILED: $name"; fi
}

# Everything but ngspice and cmake is there.
"$SETUP" list-test | grep -vx -e ngspice -e cmake > "$T/installed"

run_setup() {  # uid sudo profile
  : > "$T/log"
  FAKE_UID=$1 FAKE_SUDO=$2 "$SETUP" "$3" < /dev/null > "$T/out" 2>&1
  echo $? > "$T/rc"
}

run_setup 0 no test
check "root: exit 0" grep -qx 0 "$T/rc"
check "root: apt-get install of the missing" grep -q "^apt-get install -y -qq --no-install-recommends cmake ngspice \[uid=0\] \[DEBIAN_FRONTEND=noninteractive\]" "$T/log"
check "root: no sudo" bash -c "! grep -q '^sudo:' '$T/log'"

run_setup 1000 yes test
check "sudo: exit 0" grep -qx 0 "$T/rc"
check "sudo: installs through sudo" bash -c "grep -q '^sudo:' '$T/log' && grep -q 'install -y -qq --no-install-recommends cmake ngspice \[uid=0\] \[DEBIAN_FRONTEND=noninteractive\]' '$T/log'"

run_setup 1000 no test
check "neither: exit 1" grep -qx 1 "$T/rc"
check "neither: the exact line" grep -q "^  apt-get update && apt-get install -y --no-install-recommends cmake ngspice$" "$T/out"
check "neither: nothing installed" bash -c "! grep -q install '$T/log'"

# ./run needs no test tools: only cmake is missing for it.
run_setup 1000 no run
check "run: only what running needs" grep -q "apt-get install -y --no-install-recommends cmake$" "$T/out"

"$SETUP" list-run > "$T/installed"
run_setup 1000 no run
check "nothing missing: exit 0" grep -qx 0 "$T/rc"
check "nothing missing: no apt-get" bash -c "[[ ! -s '$T/log' ]]"

run_setup 0 no nonsense
check "bad profile: exit 2" grep -qx 2 "$T/rc"

echo "$passed passed, $failed failed"
((failed == 0))
