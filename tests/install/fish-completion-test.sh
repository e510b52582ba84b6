#!/usr/bin/env bash
# Completes tavigo command lines with the staged fish completion, which fish finds through its data
# folders, as it finds a packaged one; fish loads completions only for commands on the PATH.
# Usage: fish-completion-test.sh STAGING
set -uo pipefail
staging=$1

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home XDG_CONFIG_HOME=$home XDG_DATA_HOME=$home
export XDG_DATA_DIRS=$staging/usr/share:/usr/share PATH=$staging/usr/bin:$PATH

offered() {
  fish -c "complete -C '$1'" | cut -f1 | sort | paste -sd' '
}

failures=0
expect() {
  local got
  got=$(offered "$2")
  if [ "$got" != "$1" ]; then
    echo "completing \"$2\": offered \"$got\", expected \"$1\"" >&2
    failures=$((failures + 1))
  fi
}

expect 'start status stop studio' 'tavigo st'
expect '--headless --help --version' 'tavigo --'
expect '--follow --format --json' 'tavigo status --'
expect 'i3blocks json plain waybar' 'tavigo status --format '
expect 'no yes' 'tavigo start --display '
exit $((failures > 0))
