#!/usr/bin/env bash
# Builds the Debian package, checks it with lintian, installs it with apt (which resolves its
# dependencies), runs the installed command, starts it headless on a private session bus and asks
# for its status, then purges the package and checks that none of its files is left.
# Needs root (it installs on this machine). Usage: check-package.sh [BUILD_DIR] (default build/package,
# configured as an optimised build without tests when it does not exist).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/package}

# lintian is the check's own tool, not the build's, so it is installed here when missing.
if ! command -v lintian >/dev/null; then
  apt-get update >/dev/null
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends lintian >/dev/null
fi

if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAVIGO_BUILD_TESTS=OFF
fi
cmake --build "$build" --target tavigo
rm -f "$build"/tavigo_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(realpath "$build"/tavigo_*.deb)
echo "== package: $(basename "$deb")"
dpkg-deb --field "$deb" Package Version Section Depends Recommends

echo "== lintian"
lintian --tag-display-limit 0 "$deb" | tee "$build/lintian.txt" || true
# Errors fail the check at the end; the steps below still run, so that one run shows every fault.
lintian_errors=$(grep -c '^E:' "$build/lintian.txt" || true)

echo "== apt-get install"
DEBIAN_FRONTEND=noninteractive apt-get install -y "$deb" >/dev/null
trap 'DEBIAN_FRONTEND=noninteractive apt-get purge -y tavigo >/dev/null 2>&1 || true' EXIT
command -v tavigo
tavigo --version

echo "== headless on a private session bus"
home=$(mktemp -d)
chmod 700 "$home"
HOME=$home XDG_RUNTIME_DIR=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data \
  dbus-run-session -- bash -c '
    set -euo pipefail
    env -u DISPLAY -u WAYLAND_DISPLAY tavigo --headless &
    instance=$!
    for _ in $(seq 100); do
      status=0
      tavigo status --json >/dev/null 2>&1 || status=$?
      [ "$status" -ne 4 ] && break
      sleep 0.1
    done
    tavigo start --minutes 30
    tavigo status --json
    kill -TERM "$instance"
    wait "$instance"'
rm -rf "$home"

echo "== apt-get purge"
files=$(dpkg -L tavigo | while read -r path; do [ -d "$path" ] || echo "$path"; done)
DEBIAN_FRONTEND=noninteractive apt-get purge -y tavigo >/dev/null
trap - EXIT
left=0
for path in $files; do
  if [ -e "$path" ]; then
    echo "left behind: $path" >&2
    left=1
  fi
done
if dpkg-query -W -f='${Status}' tavigo 2>/dev/null | grep -q installed; then
  echo "tavigo is still installed" >&2
  left=1
fi
[ "$left" -eq 0 ] && echo "nothing of the package is left"
if [ "$lintian_errors" -gt 0 ]; then
  echo "lintian reports $lintian_errors error(s)" >&2
  exit 1
fi
exit "$left"
