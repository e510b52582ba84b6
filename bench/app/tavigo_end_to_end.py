#!/usr/bin/python3
"""Measures the real `tavigo --headless` on private buses (python-dbusmock's logind and UPower on the
system bus).

  tavigo_end_to_end.py TAVIGO idle [SECONDS]   context switches of each thread of an idle instance
  tavigo_end_to_end.py TAVIGO latency [RUNS]   start to serving the bus; Run("tavigo://start") to the
                                               inhibitor that logind lists
  tavigo_end_to_end.py TAVIGO follow [SECONDS] CPU time, context switches and lines of
                                               `tavigo status --follow --format waybar`, idle and
                                               during a timed session

Debian's interpreter is named on purpose: dbus-python and python-dbusmock are its packages.
"""
import os
import signal
import statistics
import subprocess
import sys
import time

import dbus

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "screenshots"))
from desktop_rig import SERVICE, SessionRig, wait_until  # noqa: E402


class Rig(SessionRig):
    """The private buses and folders of desktop_rig.py, and the headless instance started on them."""

    def __init__(self, tavigo):
        super().__init__()
        self.tavigo = tavigo
        self.manager = dbus.Interface(self.logind, "org.freedesktop.login1.Manager")

    def start_instance(self):
        """The instance and the seconds from its start to its name on the bus."""
        started = time.perf_counter()
        instance = subprocess.Popen([self.tavigo, "--headless"], env=self.environment())
        wait_until(lambda: self.session_bus.name_has_owner(SERVICE), 20)
        return instance, time.perf_counter() - started

    def tavigo_inhibitors(self):
        return [entry for entry in self.manager.ListInhibitors() if str(entry[1]) == "Tavigo"]


def stop(instance):
    instance.send_signal(signal.SIGTERM)
    instance.wait(20)


def thread_switches(pid):
    """{thread id: (name, voluntary, involuntary)} from /proc/<pid>/task/*/status."""
    threads = {}
    for tid in os.listdir("/proc/%d/task" % pid):
        fields = {}
        with open("/proc/%d/task/%s/status" % (pid, tid)) as status:
            for line in status:
                key, _, value = line.partition(":")
                fields[key] = value.strip()
        threads[tid] = (fields["Name"], int(fields["voluntary_ctxt_switches"]),
                        int(fields["nonvoluntary_ctxt_switches"]))
    return threads


def idle(rig, seconds):
    instance, _ = rig.start_instance()
    time.sleep(5)  # start-up work (first sample, name requests, capability queries) settles
    before = thread_switches(instance.pid)
    time.sleep(seconds)
    after = thread_switches(instance.pid)
    stop(instance)
    print("thread id  name              voluntary  involuntary  (over %d s)" % seconds)
    for tid, (name, voluntary, involuntary) in sorted(after.items()):
        _, voluntary0, involuntary0 = before.get(tid, (name, 0, 0))
        print("%-10s %-17s %9d %12d" % (tid, name, voluntary - voluntary0, involuntary - involuntary0))


def latency(rig, runs):
    serving = []
    for _ in range(runs):
        instance, seconds = rig.start_instance()
        serving.append(seconds)
        stop(instance)
    instance, _ = rig.start_instance()
    control = dbus.Interface(rig.session_bus.get_object(SERVICE, "/com/kelvane/tavigo"),
                             "com.kelvane.tavigo.Control1")
    listed = []
    for _ in range(runs):
        started = time.perf_counter()
        control.Run("tavigo://start")
        wait_until(lambda: rig.tavigo_inhibitors(), 20)
        listed.append(time.perf_counter() - started)
        control.Run("tavigo://stop")
        wait_until(lambda: not rig.tavigo_inhibitors(), 20)
    stop(instance)
    for name, values in (("start to serving the bus", serving), ("Run(start) to the listed inhibitor", listed)):
        milliseconds = sorted(value * 1000 for value in values)
        print("%-36s median %7.1f ms  min %7.1f  max %7.1f  (%d runs)" % (
            name, statistics.median(milliseconds), milliseconds[0], milliseconds[-1], len(milliseconds)))


def process_cost(pid):
    """(CPU seconds, voluntary context switches, involuntary) of all threads of a process."""
    with open("/proc/%d/stat" % pid) as stat:
        fields = stat.read().rpartition(")")[2].split()
    ticks = os.sysconf("SC_CLK_TCK")
    cpu = (int(fields[11]) + int(fields[12])) / ticks
    threads = thread_switches(pid).values()
    return cpu, sum(t[1] for t in threads), sum(t[2] for t in threads)


def follow(rig, seconds):
    instance, _ = rig.start_instance()
    client = subprocess.Popen([rig.tavigo, "status", "--follow", "--format", "waybar"], env=rig.environment(),
                              stdout=subprocess.PIPE)
    lines = []
    reader = __import__("threading").Thread(target=lambda: lines.extend(iter(client.stdout.readline, b"")),
                                            daemon=True)
    reader.start()
    time.sleep(5)  # start-up settles
    print("phase            CPU ms  voluntary  involuntary  lines  (over %d s)" % seconds)
    for phase in ("idle", "timed session"):
        if phase == "timed session":
            subprocess.run([rig.tavigo, "start", "--minutes", "30"], env=rig.environment(), check=True)
            time.sleep(1)
        cpu0, voluntary0, involuntary0 = process_cost(client.pid)
        lines0 = len(lines)
        time.sleep(seconds)
        cpu, voluntary, involuntary = process_cost(client.pid)
        print("%-15s %7.0f %10d %12d %6d" % (phase, (cpu - cpu0) * 1000, voluntary - voluntary0,
                                            involuntary - involuntary0, len(lines) - lines0))
    client.terminate()
    client.wait()
    stop(instance)


def main():
    if len(sys.argv) < 3 or sys.argv[2] not in ("idle", "latency", "follow"):
        sys.exit(__doc__)
    rig = Rig(os.path.abspath(sys.argv[1]))
    try:
        if sys.argv[2] == "idle":
            idle(rig, int(sys.argv[3]) if len(sys.argv) > 3 else 60)
        elif sys.argv[2] == "follow":
            follow(rig, int(sys.argv[3]) if len(sys.argv) > 3 else 60)
        else:
            latency(rig, int(sys.argv[3]) if len(sys.argv) > 3 else 20)
    finally:
        rig.close()


if __name__ == "__main__":
    main()
