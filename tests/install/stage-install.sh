#!/usr/bin/env bash
# Installs the build into a fresh staging folder under the prefix /usr and compares the files it
# holds with the expected list: the checked-in one plus one catalog per file of
# resources/Localizations, so that adding a language needs no change here.
# Usage: stage-install.sh BUILD_DIR SOURCE_DIR STAGING EXPECTED_LIST VERSION
set -euo pipefail
build=$1 source=$2 staging=$3 expected=$4 version=$5

rm -rf "$staging"
DESTDIR=$staging cmake --install "$build" --prefix /usr >/dev/null

want=$(
  cat "$expected"
  if [ -d "$source/resources/Localizations" ]; then
    find "$source/resources/Localizations" -maxdepth 1 -name '*.json' -printf 'usr/share/tavigo/Localizations/%f\n'
  fi
)
have=$(cd "$staging" && find . \( -type f -o -type l \) -printf '%P\n')
if ! diff -u <(sort <<<"$want") <(sort <<<"$have"); then
  echo "the staged files (+) differ from the expected list (-)" >&2
  exit 1
fi

# The user unit starts the executable of this prefix.
grep -qx 'ExecStart=/usr/bin/tavigo --headless' "$staging/usr/lib/systemd/user/tavigo.service"

# The installed executable runs from the staged tree and reports this build's version.
"$staging/usr/bin/tavigo" --version | grep -q "^Tavigo v$version "
