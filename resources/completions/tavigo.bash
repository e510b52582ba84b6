# bash completion for tavigo: its commands, each command's options and the values they take.

_tavigo() {
    local cur prev
    cur=${COMP_WORDS[COMP_CWORD]}
    prev=${COMP_WORDS[COMP_CWORD - 1]}

    if ((COMP_CWORD == 1)); then
        if [[ $cur == -* ]]; then
            mapfile -t COMPREPLY < <(compgen -W '--headless --help --version' -- "$cur")
        else
            mapfile -t COMPREPLY < <(compgen -W 'status start run stop extend toggle sleep-display studio' -- "$cur")
        fi
        return
    fi

    local command=${COMP_WORDS[1]}
    # After `run`'s "--" the words belong to the command it runs.
    if [[ $command == run ]]; then
        local i
        for ((i = 2; i < COMP_CWORD; i++)); do
            if [[ ${COMP_WORDS[i]} == -- ]]; then
                COMP_WORDS=("${COMP_WORDS[@]:i+1}")
                COMP_CWORD=$((COMP_CWORD - i - 1))
                if ((COMP_CWORD == 0)); then
                    mapfile -t COMPREPLY < <(compgen -c -- "$cur")
                else
                    mapfile -t COMPREPLY < <(compgen -f -- "$cur")
                fi
                return
            fi
        done
    fi

    case $prev in
        --display)
            mapfile -t COMPREPLY < <(compgen -W 'yes no' -- "$cur")
            return
            ;;
        --format)
            mapfile -t COMPREPLY < <(compgen -W 'json waybar i3blocks plain' -- "$cur")
            return
            ;;
        --while-pid)
            mapfile -t COMPREPLY < <(compgen -W "$(ps -e -o pid= 2>/dev/null)" -- "$cur")
            return
            ;;
        --minutes | --hours | --reason)
            COMPREPLY=()
            return
            ;;
    esac

    local options
    case $command in
        status) options='--json --follow --format' ;;
        start) options='--minutes --hours --indefinite --display --while-pid' ;;
        run) options='--display --reason --help --' ;;
        extend) options='--minutes --hours' ;;
        --headless) options='tavigo://' ;;
        *) options='' ;;
    esac
    mapfile -t COMPREPLY < <(compgen -W "$options" -- "$cur")
}

complete -F _tavigo tavigo
