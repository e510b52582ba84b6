#!/usr/bin/env bash
# Completes tavigo command lines with the staged bash completion, loaded the way an interactive
# shell loads it: bash-completion finds it by command name in the staged vendor folder.
# Usage: bash-completion-test.sh STAGING
set -uo pipefail
staging=$1

export XDG_DATA_DIRS=$staging/usr/share
# shellcheck disable=SC1091
source /usr/share/bash-completion/bash_completion
__load_completion tavigo || { echo "bash-completion did not find tavigo's completion" >&2; exit 1; }
function=$(complete -p tavigo | sed -n 's/.*-F \([^ ]*\) .*/\1/p')
[ -n "$function" ] || { echo "no completion function for tavigo" >&2; exit 1; }

# The words offered for a command line whose last word is being completed.
offered() {
  COMP_WORDS=("$@")
  COMP_CWORD=$(($# - 1))
  COMP_LINE=$*
  COMP_POINT=${#COMP_LINE}
  COMPREPLY=()
  "$function" tavigo "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  printf '%s\n' "${COMPREPLY[@]}" | sort -u | paste -sd' '
}

failures=0
expect() {
  local want=$1
  shift
  local got
  got=$(offered "$@")
  if [ "$got" != "$want" ]; then
    echo "completing \"$*\": offered \"$got\", expected \"$want\"" >&2
    failures=$((failures + 1))
  fi
}

expect 'start status stop studio' tavigo st
expect 'extend' tavigo ex
expect '--headless --help --version' tavigo --
expect '--follow --format --json' tavigo status --
expect '--display --hours --indefinite --minutes --while-pid' tavigo start --
expect '--hours --minutes' tavigo extend --
expect 'i3blocks json plain waybar' tavigo status --follow --format ''
expect 'no yes' tavigo start --display ''
expect '' tavigo start --minutes ''
expect '--reason' tavigo run --r
# After "--" the words are the command run's own.
expect 'desktop-file-validate' tavigo run -- desktop-file-valid
exit $((failures > 0))
