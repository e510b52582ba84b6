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
# The session protocol: the folder RUNTIME_ROOT/SESSION holds "active" (the guard's pid, written once
# the inhibitor is held) and "reason" (one reason code, written when the guard refuses to start or
# ends). The inhibitor lives in a child that watches this shell, so it dies with the guard however the
# guard ends.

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
    prepare_runtime_root
    dir=$runtime_root/$2
    mkdir -m 0755 "$dir" 2>/dev/null || refuse 'the session exists already'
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
        kill -0 "$parent" 2>/dev/null || end_with parent_exited
        adapter_online || end_on_unplug
        kill -0 "$inhibitor" 2>/dev/null || end_with unknown
        if [ -n "$inhibited" ] && [ ! -e "$dir/active" ]; then
            write_active "$dir"
        fi
        sleep "$poll_seconds"
    done
}

wait_for_guard_end() {
    polls=0
    while [ -e "$1/active" ] && [ "$polls" -lt "$end_wait_polls" ]; do
        sleep "$poll_seconds"
        polls=$((polls + 1))
    done
}

remove_session_dir() {
    rm -f "$1/reason" "$1/active" "$1/.active"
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

stop_guard() {
    runtime_root_usable || exit 0
    dir=$runtime_root/$1
    [ -L "$dir" ] && refuse 'the session folder is a link'
    [ -d "$dir" ] || exit 0
    write_reason "$dir" "$2"
    wait_for_guard_end "$dir"
    remove_session_dir "$dir"
    exit 0
}

restore_all() {
    runtime_root_usable || exit 0
    for dir in "$runtime_root"/*; do
        is_session_dir "$dir" && write_reason "$dir" stop_requested
    done
    for dir in "$runtime_root"/*; do
        if is_session_dir "$dir"; then
            wait_for_guard_end "$dir"
            remove_session_dir "$dir"
        fi
    done
    exit 0
}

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
