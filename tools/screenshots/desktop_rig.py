"""A private desktop for running the real `tavigo`: the screenshot tool and the benchmarks share it.

`SessionRig` holds two private D-Bus daemons with python-dbusmock's logind (login session c1) and
UPower on the system bus, and XDG folders of its own. `Desktop` adds an X server (Xvfb), a window
manager (openbox) and a panel with an XEmbed tray (tint2), and finds, clicks and captures windows.

Debian's interpreter is meant: dbus-python, python-dbusmock and python-xlib are its packages.
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

import dbus
from Xlib import X, Xatom, error
from Xlib import display as xdisplay

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.dirname(os.path.dirname(HERE))
FIXTURES = os.path.join(SOURCE, "tests", "fixtures")

BUS_CONFIG = """<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>{kind}</type>
  <listen>unix:path={socket}</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/><allow own="*"/><allow send_destination="*"/><allow receive_sender="*"/>
  </policy>
</busconfig>
"""
MOCK_INTERFACE = "org.freedesktop.DBus.Mock"
SERVICE = "com.kelvane.tavigo"


def wait_until(condition, timeout, what="condition"):
    """The condition's first true value; polls every half millisecond."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise TimeoutError("%s not met in %s s" % (what, timeout))
        time.sleep(0.0005)


class SessionRig:
    """Private system and session buses, logind with the login session c1, UPower with an open lid,
    and XDG runtime, data, config and cache folders that `fresh_home` empties."""

    def __init__(self):
        self.folder = tempfile.TemporaryDirectory(prefix="tavigo-rig-")
        self.children = []
        self.system = self.bus("system")
        self.session = self.bus("session")
        self.fresh_home()
        self.system_bus = dbus.bus.BusConnection(self.system)
        self.session_bus = dbus.bus.BusConnection(self.session)
        self.logind = self.mock("logind", "org.freedesktop.login1", "/org/freedesktop/login1")
        self.logind.AddSeat("seat0", dbus_interface=MOCK_INTERFACE)
        self.logind.AddUser(1000, "me", True, dbus_interface=MOCK_INTERFACE)
        self.logind.AddSession("c1", "seat0", 1000, "me", True, dbus_interface=MOCK_INTERFACE)
        self.mock("upower", "org.freedesktop.UPower", "/org/freedesktop/UPower",
                  '{"OnBattery": false, "LidIsPresent": true, "LidIsClosed": false}')

    def bus(self, kind):
        socket = os.path.join(self.folder.name, kind + ".socket")
        config = os.path.join(self.folder.name, kind + ".conf")
        with open(config, "w") as file:
            file.write(BUS_CONFIG.format(kind=kind, socket=socket))
        daemon = self.spawn(["dbus-daemon", "--config-file=" + config, "--nofork", "--print-address"],
                            stdout=subprocess.PIPE)
        return daemon.stdout.readline().decode().strip()

    def mock(self, template, name, path, parameters=None):
        command = [sys.executable, "-m", "dbusmock", "--template", template]
        if parameters:
            command += ["--parameters", parameters]
        self.spawn(command, {"DBUS_SYSTEM_BUS_ADDRESS": self.system}, stdout=subprocess.DEVNULL)
        wait_until(lambda: self.system_bus.name_has_owner(name), 10, name + " on the bus")
        return self.system_bus.get_object(name, path)

    def spawn(self, command, environment=None, **options):
        child = subprocess.Popen(command, env={**os.environ, **(environment or {})}, **options)
        self.children.append(child)
        return child

    def home(self, name):
        return os.path.join(self.folder.name, "home", name)

    def fresh_home(self):
        """Empty XDG folders: no state file, no settings, no log of an earlier run."""
        shutil.rmtree(os.path.join(self.folder.name, "home"), ignore_errors=True)
        for name in ("run", "data", "config", "cache"):
            os.makedirs(self.home(name), mode=0o700)

    def write_state(self, state):
        """Puts a state file (a dict) where the app reads it."""
        folder = os.path.join(self.home("data"), "Kelvane", "Tavigo")
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "state.json"), "w") as file:
            json.dump(state, file, indent=4, ensure_ascii=False)

    def environment(self, language="en"):
        environment = {key: value for key, value in os.environ.items()
                       if key not in ("DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "QT_QPA_PLATFORM")}
        environment.update(DBUS_SESSION_BUS_ADDRESS=self.session, DBUS_SYSTEM_BUS_ADDRESS=self.system,
                           XDG_RUNTIME_DIR=self.home("run"), XDG_DATA_HOME=self.home("data"),
                           XDG_CONFIG_HOME=self.home("config"), XDG_CACHE_HOME=self.home("cache"),
                           XDG_SESSION_ID="c1", LANGUAGE=language)
        return environment

    def close(self):
        for child in reversed(self.children):
            if child.poll() is None:
                child.terminate()
                try:
                    child.wait(5)
                except subprocess.TimeoutExpired:
                    child.kill()
                    child.wait()
        self.folder.cleanup()


def laptop_roots(machine):
    """The tooling variables that point the app at a fixture machine of tests/fixtures/machines."""
    root = os.path.join(FIXTURES, "machines", machine)
    return {"TAVIGO_TOOLING_SYSFS_ROOT": os.path.join(root, "sys"),
            "TAVIGO_TOOLING_PROCFS_ROOT": os.path.join(root, "proc")}


def state_with(settings=None, base="state/state-v2.json", **parts):
    """A state file (a dict): a fixture of tests/fixtures with some settings replaced, and whole
    parts (`triggers=[...]`, `history=[...]`) too."""
    with open(os.path.join(FIXTURES, base)) as file:
        state = json.load(file)
    state["settings"].update(settings or {})
    state.update(parts)
    return state


class Desktop(SessionRig):
    """Xvfb with openbox and a tint2 panel along the bottom whose tray sits at the right end."""

    def __init__(self, width=1280, height=800):
        super().__init__()
        self.width, self.height = width, height
        server = self.spawn(["Xvfb", "-displayfd", "1", "-screen", "0", "%dx%dx24" % (width, height),
                             "-nolisten", "tcp", "-noreset"], stdout=subprocess.PIPE)
        self.display_name = ":" + server.stdout.readline().decode().strip()
        self.x = xdisplay.Display(self.display_name)
        self.root = self.x.screen().root
        self.run("xsetroot", "-solid", "#3c4658")  # a quiet grey-blue desktop behind the pictures
        self.spawn(["openbox", "--sm-disable"], self.x_environment(),
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_until(lambda: self.root.get_full_property(self.atom("_NET_SUPPORTING_WM_CHECK"), X.AnyPropertyType),
                   10, "openbox managing the screen")
        self.spawn(["tint2", "-c", os.path.join(HERE, "tint2rc")], self.x_environment(),
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_until(lambda: self.x.get_selection_owner(self.atom("_NET_SYSTEM_TRAY_S0")) != X.NONE, 10,
                   "tint2's tray")
        # Found once: openbox has framed it, and it stays.
        self.panel = wait_until(self.find_panel, 10, "tint2's panel")

    def atom(self, name):
        return self.x.intern_atom(name)

    def x_environment(self):
        return {"DISPLAY": self.display_name}

    def app_environment(self, language="en", machine=None):
        environment = self.environment(language)
        environment.update(DISPLAY=self.display_name, QT_QPA_PLATFORM="xcb")
        if machine:
            environment.update(laptop_roots(machine))
        return environment

    def run(self, *command):
        """Runs an X client (xdotool, import) to its end; its standard output."""
        return subprocess.run(command, env={**os.environ, **self.x_environment()}, check=True,
                              stdout=subprocess.PIPE).stdout.decode()

    # Windows -----------------------------------------------------------------------------------

    def pid_of(self, window):
        value = window.get_full_property(self.atom("_NET_WM_PID"), Xatom.CARDINAL)
        return value.value[0] if value else None

    def descendants(self, window):
        try:
            children = window.query_tree().children
        except error.XError:
            return
        for child in children:
            yield child
            yield from self.descendants(child)

    def root_geometry(self, window):
        """(x, y, width, height) on the screen."""
        geometry = window.get_geometry()
        origin = window.translate_coords(self.root, 0, 0)
        return (-origin.x, -origin.y, geometry.width, geometry.height)

    def viewable_windows(self, pid):
        """Every shown window of the process, top-level or not: (window, (x, y, width, height))."""
        shown = []
        for window in self.descendants(self.root):
            try:
                if self.pid_of(window) == pid and window.get_attributes().map_state == X.IsViewable:
                    shown.append((window, self.root_geometry(window)))
            except error.XError:
                continue  # gone while we looked
        return shown

    def find_panel(self):
        for window in self.descendants(self.root):
            try:
                if window.get_wm_class() and "tint2" in window.get_wm_class():
                    return window
            except error.XError:
                continue
        return None

    def tray_icon(self, pid):
        """(x, y, width, height) of the process's icon once tint2 has embedded and shown it."""
        for window in self.descendants(self.panel):
            try:
                if self.pid_of(window) == pid and window.get_attributes().map_state == X.IsViewable:
                    geometry = self.root_geometry(window)
                    if geometry[2] > 1 and geometry[3] > 1:
                        return geometry
            except error.XError:
                continue
        return None

    def wait_for_tray_icon(self, pid, timeout=20):
        return wait_until(lambda: self.tray_icon(pid), timeout, "the tray icon of process %d" % pid)

    def title_of(self, window):
        try:
            name = window.get_full_property(self.atom("_NET_WM_NAME"), self.atom("UTF8_STRING"))
            return name.value.decode() if name else (window.get_wm_name() or "")
        except error.XError:
            return ""

    # Input and capture ---------------------------------------------------------------------------

    def click(self, x, y, button=1, modifiers=()):
        self.run("xdotool", "mousemove", "--sync", str(x), str(y))
        for key in modifiers:
            self.run("xdotool", "keydown", key)
        self.run("xdotool", "click", str(button))
        for key in reversed(modifiers):
            self.run("xdotool", "keyup", key)

    def capture(self, path, region=None, window=None):
        """A PNG of the screen, of a region (x, y, width, height) of it, or of one window."""
        command = ["import", "-window", hex(window.id) if window is not None else "root"]
        if region is not None:
            command += ["-crop", "%dx%d+%d+%d" % (region[2], region[3], region[0], region[1]), "+repage"]
        self.run(*command, path)
