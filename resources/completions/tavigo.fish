# fish completion for tavigo: its commands, each command's options and the values they take.

set -l commands status start run stop extend toggle sleep-display studio

complete -c tavigo -f
complete -c tavigo -n "not __fish_seen_subcommand_from $commands" -a status -d 'Show the running session'
complete -c tavigo -n "not __fish_seen_subcommand_from $commands" -a start -d 'Start a session'
complete -c tavigo -n "not __fish_seen_subcommand_from $commands" -a run -d 'Run a command and keep awake while it runs'
complete -c tavigo -n "not __fish_seen_subcommand_from $commands" -a stop -d 'Stop the running session'
complete -c tavigo -n "not __fish_seen_subcommand_from $commands" -a extend -d 'Extend the session, or start one that long'
complete -c tavigo -n "not __fish_seen_subcommand_from $commands" -a toggle -d 'Start or stop the quick session'
complete -c tavigo -n "not __fish_seen_subcommand_from $commands" -a sleep-display -d 'Put the display to sleep, keep the system awake'
complete -c tavigo -n "not __fish_seen_subcommand_from $commands" -a studio -d 'Open the studio window'
complete -c tavigo -n "not __fish_seen_subcommand_from $commands" -l headless -d 'Run without tray icon or windows'
complete -c tavigo -n "not __fish_seen_subcommand_from $commands" -l help -d 'Show the help'
complete -c tavigo -n "not __fish_seen_subcommand_from $commands" -l version -d 'Show the version'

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
