#!/usr/bin/env bash
# Installs every Debian package that building, running and testing Tavigo needs, then the icon set
# from the npm registry at the version pinned in resources/icons/package-lock.json.
# Idempotent: packages already present are skipped, and nothing is done when all are there.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  # toolchain and build
  cmake ninja-build g++ clang-14 libclang-rt-14-dev lld-14 ccache pkg-config
  # Qt 6
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-qpa-plugins
  # tests and benchmarks
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  # platform libraries
  libsystemd-dev libudev-dev libxcb1-dev libxcb-screensaver0-dev libxcb-xtest0-dev libxcb-dpms0-dev
  libxcb-xkb-dev
  libpulse-dev libcanberra-dev
  # run time: the sound theme the controller plays
  sound-theme-freedesktop
  # real peers the tests talk to
  dbus dbus-x11 python3-dbusmock systemd xvfb xdotool x11-xserver-utils sudo pkexec
  # the screenshot tool, the desktop benchmarks and the tray tests: a window manager, a panel with
  # an XEmbed tray, X access from Python and ImageMagick's `import`
  openbox tint2 python3-xlib imagemagick
  # checks of shipped files: the desktop entry, the AppStream metainfo, the manual page and the
  # shell completions
  desktop-file-utils appstream mandoc bash-completion fish zsh
)
# The icon set comes through npm. A machine whose Node.js already brings npm (a vendor build that
# conflicts with Debian's npm package) keeps it.
if ! command -v npm >/dev/null; then
  packages+=(nodejs npm)
fi

missing=()
for pkg in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$pkg")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: every package is present"
else
  as_root=()
  if [ "$(id -u)" -ne 0 ]; then
    as_root=(sudo)
  fi
  echo "install-deps: installing ${missing[*]}"
  "${as_root[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

# The icons: `npm ci` installs exactly the locked version; a copy of the lock file beside the installed
# tree tells a later run that nothing changed.
icons=resources/icons
if cmp -s "$icons/package-lock.json" "$icons/node_modules/.installed-package-lock.json"; then
  echo "install-deps: the icon set is present"
else
  echo "install-deps: installing the icon set"
  (cd "$icons" && npm ci --no-audit --no-fund --ignore-scripts)
  cp "$icons/package-lock.json" "$icons/node_modules/.installed-package-lock.json"
fi
