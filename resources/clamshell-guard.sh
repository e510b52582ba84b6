#!/bin/sh
# Tavigo closed-display guard. Installed root-owned and run as root through `sudo -n`, it keeps logind
# from acting on the lid switch (and from sleeping) for as long as one guard session lasts.
#
#   version                 prints the helper version
#   run PARENT_PID SESSION  guards until stopped, until the parent is gone or the adapter is unplugged
#   stop SESSION REASON     ends that session's guard, recording the reason code
#   restore                 ends every guard, so that normal sleep is back
#
# Any user the sudo rule names may call it with any arguments. Every argument must match a strict
# pattern (a session id is an upper-case UUID, a pid a positive decimal, a reason one of the codes);
# none is ever used as a command, and the only paths touched are the runtime root and its session
# folders, named by validated ids. Links there are refused, never followed.
#
# The caller is the user sudo names in SUDO_UID (sudo sets it itself; a caller cannot choose it), or
# root when root runs the helper directly. A caller guards only a process of their own, has one guard
# at a time, and stops only their own sessions; "restore" ends the caller's guards, or every guard
# when the caller is root.
#
# The session protocol: the folder RUNTIME_ROOT/SESSION holds "active" (the guard's pid, written once
# the inhibitor is held) and "reason" (one reason code, written when the guard refuses to start or
# ends), and for the helper's own use "owner" (the caller's uid) and "guard" (the guard's pid from the
# start). The folder of an ended session goes when its reason has been read (the app then sends
# "stop") or, at the latest, with the same user's next "run". The inhibitor lives in a child that
# watches this shell, so it dies with the guard however the guard ends.

set -u
PATH=/usr/sbin:/usr/bin:/sbin:/bin
export PATH
LC_ALL=C
export LC_ALL
IFS=' 	
'
umask 022

# Settings of this installation. They are part of the installed root-owned file; neither the caller's
# environment (which sudo resets anyway) nor the arguments can change them.
runtime_root='/run/tavigo-clamshell'
sysfs_root='/sys'
system_bus_address=''

helper_version=2
guard_who='Tavigo Closed-Display Guard'
guard_why='Closed-display mode keeps the computer awake with its lid closed'
poll_seconds=0.2
# How many polls "stop" and "restore" wait for a guard to end: ten seconds.
end_wait_polls=50

if [ -n "$system_bus_address" ]; then
    DBUS_SYSTEM_BUS_ADDRESS=$system_bus_address
    export DBUS_SYSTEM_BUS_ADDRESS
else
    unset DBUS_SYSTEM_BUS_ADDRESS
fi

hex='[0-9A-F]'
hex4="$hex$hex$hex$hex"
session_pattern="$hex4$hex4-$hex4-$hex4-$hex4-$hex4$hex4$hex4"

inhibitor=
inhibited=
dir=

usage() {
    echo 'usage: clamshell-guard version | run PARENT_PID SESSION | stop SESSION REASON | restore' >&2
    exit 2
}

refuse() {
    printf 'clamshell-guard: %s\n' "$1" >&2
    exit 2
}

is_session_id() {
    # shellcheck disable=SC2254 # the pattern is meant as a pattern
    case $1 in
        $session_pattern) return 0 ;;
    esac
    return 1
}

is_pid() {
    case $1 in
        '' | 0* | *[!0-9]*) return 1 ;;
    esac
    [ "${#1}" -le 10 ] && [ "$1" -le 2147483647 ]
}

is_uid() {
    case $1 in
        0) return 0 ;;
        '' | 0* | *[!0-9]*) return 1 ;;
    esac
    [ "${#1}" -le 10 ] && [ "$1" -le 4294967295 ]
}

is_reason() {
    case $1 in
        stop_requested | ac_unplugged | no_ac_at_start | thermal_guard | session_ended | parent_exited | unknown)
            return 0 ;;
    esac
    return 1
}

# Reads the first line of a file into $value; fails when the file cannot be read.
read_value() {
    value=
    [ -r "$1" ] || return 1
    IFS= read -r value <"$1" 2>/dev/null || [ -n "$value" ]
}

# The adapter is connected when a supply of the machine that is not a battery reports being online.
# Peripherals (scope "Device") do not count, nor do a battery's own status texts: the guard wants
# positive evidence of external power.
adapter_online() {
    for supply in "$sysfs_root"/class/power_supply/*; do
        read_value "$supply/type" || continue
        [ "$value" = Battery ] && continue
        if read_value "$supply/scope" && [ "$value" = Device ]; then
            continue
        fi
        read_value "$supply/online" || continue
        case $value in
            '' | 0 | *[!0-9]*) continue ;;
        esac
        return 0
    done
    return 1
}

# True when the process runs and its real user is the caller. A missing process, a dead one not yet
# reaped and another user's are refused alike, so that "run" tells nobody whether a pid exists.
is_callers_process() {
    while IFS='	 ' read -r key first _; do
        case $key in
            State:) [ "$first" = Z ] && return 1 ;;
            Uid:)
                [ "$first" = "$caller" ]
                return
                ;;
        esac
    done 2>/dev/null <"/proc/$1/status"
    return 1
}

# The uid that owns a session folder; folders of earlier helpers, which recorded none, count as root's.
is_callers_session() {
    owner=0
    if read_value "$1/owner" && is_uid "$value"; then
        owner=$value
    fi
    [ "$owner" = "$caller" ]
}

lid_closed() {
    [ "$(busctl --system get-property org.freedesktop.login1 /org/freedesktop/login1 \
        org.freedesktop.login1.Manager LidClosed 2>/dev/null)" = 'b true' ]
}

suspend_now() {
    busctl --system call org.freedesktop.login1 /org/freedesktop/login1 \
        org.freedesktop.login1.Manager Suspend b false >/dev/null 2>&1
}

prepare_runtime_root() {
    [ -L "$runtime_root" ] && refuse 'the runtime root is a link'
    if [ ! -e "$runtime_root" ]; then
        mkdir -m 0755 "$runtime_root" 2>/dev/null
    fi
    [ -L "$runtime_root" ] && refuse 'the runtime root is a link'
    [ -d "$runtime_root" ] || refuse 'the runtime root is not a folder'
    { chown 0:0 "$runtime_root" && chmod 0755 "$runtime_root"; } || refuse 'cannot secure the runtime root'
}

# Records a reason code unless one is there already: the first reason is the one that counts.
write_reason() {
    [ -d "$1" ] && [ ! -L "$1" ] || return 1
    (set -C && printf '%s\n' "$2" >"$1/reason") 2>/dev/null
}

# Holds the runtime root's lock on descriptor 9. Only root can open the lock file, so no caller can
# hold it to block others.
lock_runtime_root() {
    lock=$runtime_root/.lock
    [ -L "$lock" ] && refuse 'the lock is a link'
    (umask 077 && : >>"$lock") 2>/dev/null || refuse 'cannot create the lock'
    exec 9<"$lock"
    flock -w 60 9 || refuse 'cannot take the lock'
}

unlock_runtime_root() {
    exec 9<&-
}

write_active() {
    printf '%s\n' "$$" >"$1/.active" && mv -f "$1/.active" "$1/active"
}

release_inhibitor() {
    if [ -n "$inhibitor" ]; then
        kill "$inhibitor" 2>/dev/null
        wait "$inhibitor" 2>/dev/null
        inhibitor=
    fi
}

end_with() {
    release_inhibitor
    write_reason "$dir" "$1"
    exit 0
}

end_on_unplug() {
    release_inhibitor
    write_reason "$dir" ac_unplugged
    if lid_closed; then
        suspend_now
    fi
    exit 0
}

finish_guard() {
    release_inhibitor
    rm -f "$dir/active" "$dir/.active"
    write_reason "$dir" unknown
}

run_guard() {
    parent=$1
    is_callers_process "$parent" || refuse 'the parent pid must be a process of the caller'
    prepare_runtime_root
    dir=$runtime_root/$2
    if [ -e "$dir" ] || [ -L "$dir" ]; then
        refuse 'the session exists already'
    fi
    lock_runtime_root
    # One guard per user: the caller's earlier sessions end here, and their folders go.
    end_sessions own
    mkdir -m 0755 "$dir" 2>/dev/null || refuse 'the session exists already'
    printf '%s\n' "$caller" >"$dir/owner"
    printf '%s\n' "$$" >"$dir/guard"
    unlock_runtime_root
    if ! adapter_online; then
        write_reason "$dir" no_ac_at_start
        exit 1
    fi
    trap 'inhibited=yes' USR1
    trap finish_guard EXIT
    trap 'exit 1' HUP INT TERM
    # shellcheck disable=SC2016 # the inner shell expands its own "$1"
    systemd-inhibit --what=handle-lid-switch:sleep:idle --who="$guard_who" --why="$guard_why" --mode=block \
        /bin/sh -c 'kill -USR1 "$1" && exec tail -s 0.5 -f --pid="$1" /dev/null' clamshell-guard-inhibitor "$$" \
        </dev/null >/dev/null 2>&1 &
    inhibitor=$!
    while :; do
        [ -e "$dir/reason" ] && exit 0
        if [ -L "$dir" ] || [ ! -d "$dir" ]; then
            end_with unknown
        fi
        is_callers_process "$parent" || end_with parent_exited
        adapter_online || end_on_unplug
        kill -0 "$inhibitor" 2>/dev/null || end_with unknown
        if [ -n "$inhibited" ] && [ ! -e "$dir/active" ]; then
            write_active "$dir"
        fi
        sleep "$poll_seconds"
    done
}

guard_runs() {
    read_value "$1/guard" && is_pid "$value" && kill -0 "$value" 2>/dev/null
}

wait_for_guard_end() {
    polls=0
    while guard_runs "$1" && [ "$polls" -lt "$end_wait_polls" ]; do
        sleep "$poll_seconds"
        polls=$((polls + 1))
    done
}

remove_session_dir() {
    rm -f "$1/reason" "$1/active" "$1/.active" "$1/owner" "$1/guard"
    rmdir "$1" 2>/dev/null
}

# A session folder of the runtime root: a real folder named by a session id.
is_session_dir() {
    is_session_id "${1##*/}" && [ ! -L "$1" ] && [ -d "$1" ]
}

runtime_root_usable() {
    [ -L "$runtime_root" ] && refuse 'the runtime root is a link'
    [ -d "$runtime_root" ]
}

# A session folder that $1 ("own" or "all") covers.
in_scope() {
    is_session_dir "$2" && { [ "$1" = all ] || is_callers_session "$2"; }
}

# Ends the sessions in scope $1: asks every guard first, so that they end together, then waits for
# each and removes its folder.
end_sessions() {
    for session_dir in "$runtime_root"/*; do
        in_scope "$1" "$session_dir" && write_reason "$session_dir" stop_requested
    done
    for session_dir in "$runtime_root"/*; do
        if in_scope "$1" "$session_dir"; then
            wait_for_guard_end "$session_dir"
            remove_session_dir "$session_dir"
        fi
    done
}

stop_guard() {
    runtime_root_usable || exit 0
    dir=$runtime_root/$1
    [ -L "$dir" ] && refuse 'the session folder is a link'
    [ -d "$dir" ] || exit 0
    is_callers_session "$dir" || refuse 'the session belongs to another user'
    write_reason "$dir" "$2"
    wait_for_guard_end "$dir"
    remove_session_dir "$dir"
    exit 0
}

restore_all() {
    runtime_root_usable || exit 0
    if [ "$caller" = 0 ]; then
        end_sessions all
    else
        end_sessions own
    fi
    exit 0
}

caller=${SUDO_UID-}
if [ -z "$caller" ]; then
    caller=$(id -u)
fi
is_uid "$caller" || refuse 'cannot tell who the caller is'

[ $# -ge 1 ] || usage
command=$1
shift
case $command in
    version)
        [ $# -eq 0 ] || usage
        echo "$helper_version"
        ;;
    run)
        [ $# -eq 2 ] || usage
        is_pid "$1" || refuse 'the parent pid must be a positive decimal number'
        is_session_id "$2" || refuse 'the session id must be an upper-case UUID'
        run_guard "$1" "$2"
        ;;
    stop)
        [ $# -eq 2 ] || usage
        is_session_id "$1" || refuse 'the session id must be an upper-case UUID'
        is_reason "$2" || refuse 'unknown reason code'
        stop_guard "$1" "$2"
        ;;
    restore)
        [ $# -eq 0 ] || usage
        restore_all
        ;;
    *)
        usage
        ;;
esac
