# fish completion for tavigo: its commands, each command's options and the values they take.

set -l commands status start run stop extend toggle sleep-display studio

complete -c tavigo -f
set -l first_words \
    status 'Show the running session' \
    start 'Start a session' \
    run 'Run a command and keep awake while it runs' \
    stop 'Stop the running session' \
    extend 'Extend the session, or start one that long' \
    toggle 'Start or stop the quick session' \
    sleep-display 'Put the display to sleep, keep the system awake' \
    studio 'Open the studio window'
for i in (seq 1 2 (count $first_words))
    complete -c tavigo -n "not __fish_seen_subcommand_from $commands" -a $first_words[$i] -d $first_words[(math $i + 1)]
end
set -l first_options headless 'Run without tray icon or windows' help 'Show the help' version 'Show the version'
for i in (seq 1 2 (count $first_options))
    complete -c tavigo -n "not __fish_seen_subcommand_from $commands" -l $first_options[$i] -d $first_options[(math $i + 1)]
end

complete -c tavigo -n '__fish_seen_subcommand_from status' -l json -d 'Print the status as JSON'
complete -c tavigo -n '__fish_seen_subcommand_from status' -l follow -d 'Write a line on every change'
complete -c tavigo -n '__fish_seen_subcommand_from status' -l format -x -a 'json waybar i3blocks plain' -d 'Line format of --follow'

complete -c tavigo -n '__fish_seen_subcommand_from start extend' -l minutes -x -d 'Length in minutes'
complete -c tavigo -n '__fish_seen_subcommand_from start extend' -l hours -x -d 'Length in hours'
complete -c tavigo -n '__fish_seen_subcommand_from start' -l indefinite -d 'Until stopped'
complete -c tavigo -n '__fish_seen_subcommand_from start' -l while-pid -x -a '(__fish_complete_pids)' -d 'Keep awake while a process runs'
complete -c tavigo -n '__fish_seen_subcommand_from start run' -l display -x -a 'yes no' -d 'Keep the display awake too'

complete -c tavigo -n '__fish_seen_subcommand_from run' -l reason -x -d 'Name of the session'
complete -c tavigo -n '__fish_seen_subcommand_from run' -a '(__fish_complete_subcommand --fcs-skip=2)'
