#!/usr/bin/python3
"""Measures the desktop app against a bare Qt tray app, both on the same private desktop (Xvfb,
openbox, tint2's XEmbed tray, private buses with python-dbusmock's logind and UPower) in one run.

  tavigo_desktop_bench.py TAVIGO BARE [RUNS] [IDLE_SECONDS]

TAVIGO is the `tavigo` executable, BARE the baseline `bench_bare_tray_app` (both of one build, the
release preset's). Start-up: the time from starting the process to its icon embedded and shown in
the tray, RUNS times each (default 15), the two apps taking turns. Idle: both apps running side by
side with their tray icon and no window, five seconds after start-up; resident memory (VmRSS) and
the context switches of all their threads over IDLE_SECONDS (default 60). Tavigo starts on the
fixture state with rules switched off and "start in the tray only", on the `laptop-charging` fixture
machine.
"""
import os
import signal
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "screenshots"))
from desktop_rig import Desktop, state_with  # noqa: E402
from tavigo_end_to_end import thread_switches  # noqa: E402

SETTLE_SECONDS = 5
MACHINE = "laptop-charging"


def prepare(desktop):
    """Fresh folders with a state file that keeps Tavigo idle (the fixture's live rule switched off)
    and its window closed."""
    desktop.fresh_home()
    desktop.write_state(state_with({"startInMenuBarOnly": True, "triggersEnabled": False}))


def start(desktop, program):
    """The process and the seconds from its start until its tray icon shows."""
    started = time.perf_counter()
    process = subprocess.Popen([program], env=desktop.app_environment(machine=MACHINE),
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    desktop.wait_for_tray_icon(process.pid)
    return process, time.perf_counter() - started


def stop(process):
    process.send_signal(signal.SIGTERM)
    process.wait(20)


def start_up(desktop, programs, runs):
    """{program: [seconds to the icon, one per run]}, the programs taking turns."""
    seconds = {program: [] for program in programs}
    for _ in range(runs):
        for program in programs:
            prepare(desktop)
            process, taken = start(desktop, program)
            seconds[program].append(taken)
            stop(process)
    return seconds


def resident_kilobytes(pid):
    with open("/proc/%d/status" % pid) as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    raise RuntimeError("no VmRSS for %d" % pid)


def idle(desktop, programs, seconds):
    """{program: (kilobytes resident at the end, switches of every thread, per-thread list)}.

    Both apps run at once, so they see the same machine load."""
    prepare(desktop)
    processes = {}
    for program in programs:
        processes[program], _ = start(desktop, program)
    time.sleep(SETTLE_SECONDS)
    before = {program: thread_switches(process.pid) for program, process in processes.items()}
    time.sleep(seconds)
    results = {}
    for program, process in processes.items():
        after = thread_switches(process.pid)
        threads = []
        for tid, (name, voluntary, involuntary) in sorted(after.items()):
            _, voluntary0, involuntary0 = before[program].get(tid, (name, 0, 0))
            threads.append((name, voluntary - voluntary0, involuntary - involuntary0))
        switches = sum(voluntary + involuntary for _, voluntary, involuntary in threads)
        results[program] = (resident_kilobytes(process.pid), switches, threads)
    for process in processes.values():
        stop(process)
    return results


def report(tavigo, bare, startup, idled, seconds):
    tavigo_ms = statistics.median(startup[tavigo]) * 1000
    bare_ms = statistics.median(startup[bare]) * 1000
    rows = [
        ("start to the icon in the tray, median (ms)", tavigo_ms, bare_ms, 1.3),
        ("idle resident memory (MB)", idled[tavigo][0] / 1024, idled[bare][0] / 1024, 1.35),
        ("context switches over %d s idle" % seconds, idled[tavigo][1], idled[bare][1], None),
    ]
    print("%-44s %10s %10s %7s  %s" % ("measure", "Tavigo", "bare", "ratio", "bound"))
    for name, mine, theirs, bound in rows:
        ratio = mine / theirs if theirs else float("inf") if mine else 1.0
        if bound is None:
            verdict = "no more than the bare app's: " + ("met" if mine <= theirs else "missed")
        else:
            verdict = "<= %.2fx: %s" % (bound, "met" if ratio <= bound else "missed")
        print("%-44s %10.1f %10.1f %6.2fx  %s" % (name, mine, theirs, ratio, verdict))
    for program in (tavigo, bare):
        values = sorted(value * 1000 for value in startup[program])
        print("start-up of %s: min %.1f ms, max %.1f ms over %d runs" % (
            os.path.basename(program), values[0], values[-1], len(values)))
        print("threads of %s (voluntary, involuntary): %s" % (os.path.basename(program), ", ".join(
            "%s %d/%d" % thread for thread in idled[program][2])))


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    tavigo, bare = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 15
    seconds = int(sys.argv[4]) if len(sys.argv) > 4 else 60
    desktop = Desktop()
    try:
        startup = start_up(desktop, (tavigo, bare), runs)
        idled = idle(desktop, (tavigo, bare), seconds)
    finally:
        desktop.close()
    report(tavigo, bare, startup, idled, seconds)


if __name__ == "__main__":
    main()
