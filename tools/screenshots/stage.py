"""What a scene is made of: the app started on a prepared state, an action, and what to capture.

A `Scene` names its picture, its language, the state file the app starts on (`state_with(...)` in
desktop_rig.py makes one from the fixture state), the `tavigo://` URLs the first launch is given, the
fixture machine, one action (a function of the `Stage`, or a list of them, run in order) and one
capture (a function of the `Stage` that writes the PNG).
"""
import dataclasses
import json
import os
import signal
import subprocess
import time
from typing import Callable, Optional

from desktop_rig import wait_until

# Time for Qt to paint what was just shown (and for a tooltip to appear under a resting pointer).
SETTLE_SECONDS = 0.8


@dataclasses.dataclass
class Scene:
    name: str
    language: str
    capture: Callable
    action: object = ()
    state: Optional[dict] = None
    urls: tuple = ()
    machine: str = "laptop-charging"


class Stage:
    """The app of one scene, running on the desktop until `close`."""

    def __init__(self, desktop, app, scene):
        self.desktop, self.app, self.scene = desktop, app, scene
        self.opened = []  # the windows the last click opened: (window, geometry)
        desktop.fresh_home()
        if scene.state is not None:
            desktop.write_state(scene.state)
        self.log = open(os.path.join(desktop.home("cache"), "app.log"), "w+")
        self.process = subprocess.Popen([app, *scene.urls], stdout=self.log, stderr=subprocess.STDOUT,
                                        env=self.environment())
        try:
            self.icon = desktop.wait_for_tray_icon(self.process.pid)
        except TimeoutError:
            raise RuntimeError("%s: no tray icon; the app said:\n%s" % (scene.name, self.output())) from None
        self.rest_pointer()

    def output(self):
        self.log.seek(0)
        return self.log.read()

    def windows(self):
        return self.desktop.viewable_windows(self.process.pid)

    def wait_for_new_window(self, shown_before, timeout=10):
        before = {window.id for window, _ in shown_before}
        return wait_until(lambda: [entry for entry in self.windows() if entry[0].id not in before], timeout,
                          "a new window of the app")

    def rest_pointer(self):
        """Moves the pointer where it shows nothing (the top left corner) and lets the app paint."""
        self.desktop.run("xdotool", "mousemove", "--sync", "1", "1")
        time.sleep(SETTLE_SECONDS)

    def app_status(self):
        """What `tavigo status --json` says about the running app, as any client reads it (it exits
        with 3 while no session runs)."""
        answer = subprocess.run([self.app, "status", "--json"], env=self.environment(), timeout=20,
                                stdout=subprocess.PIPE)
        if answer.returncode not in (0, 3):
            raise RuntimeError("%s: status exited with %d" % (self.scene.name, answer.returncode))
        return json.loads(answer.stdout)

    def environment(self):
        return self.desktop.app_environment(self.scene.language, self.scene.machine)

    def icon_centre(self):
        x, y, width, height = self.icon
        return x + width // 2, y + height // 2

    def perform(self):
        steps = self.scene.action if isinstance(self.scene.action, (list, tuple)) else [self.scene.action]
        for step in steps:
            step(self)
        time.sleep(SETTLE_SECONDS)

    def close(self):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.log.close()


# Actions ------------------------------------------------------------------------------------------

def hover_tray(stage):
    """Rests the pointer on the tray icon until its tooltip shows."""
    shown = stage.windows()
    stage.desktop.run("xdotool", "mousemove", "--sync", *map(str, stage.icon_centre()))
    stage.wait_for_new_window(shown)


def click_tray(button=1, modifiers=()):
    """Clicks the tray icon (1 left, 3 right; modifiers as xdotool names them, "ctrl", "alt") and
    waits for the window it opens: the popover or the context menu."""
    def action(stage):
        shown = stage.windows()
        stage.desktop.click(*stage.icon_centre(), button=button, modifiers=modifiers)
        stage.opened = stage.wait_for_new_window(shown)
    return action


def open_url(url, opens_window=True):
    """Hands a `tavigo://` URL to the running app, as a launcher would, by a second launch."""
    def action(stage):
        shown = stage.windows()
        subprocess.run([stage.app, url], check=True, timeout=20, env=stage.environment())
        if opens_window:
            stage.wait_for_new_window(shown)
    return action


def press(keys, opens_window=True):
    """Presses keys on the focused window, as xdotool names them ("ctrl+alt+s")."""
    def action(stage):
        shown = stage.windows()
        stage.desktop.run("xdotool", "key", keys)
        if opens_window:
            stage.wait_for_new_window(shown)
    return action


def click_in_window(title, points, opens_window=False):
    """Clicks a point of the app's window titled `title`. `points` maps each language to (x, y) from
    the window's top left corner: a button's place follows the texts before it. Widgets inside a Qt
    window are not X windows, so a place is all the tool can aim at."""
    def action(stage):
        found = find_window(stage, title)
        if found is None:
            raise RuntimeError("%s: no window titled %r" % (stage.scene.name, title))
        (left, top, _, _), (x, y) = found[1], points[stage.scene.language]
        shown = stage.windows()
        stage.desktop.click(left + x, top + y)
        if opens_window:
            stage.opened = stage.wait_for_new_window(shown)
        stage.rest_pointer()
    return action


def wait_for_status(condition, what, timeout=20):
    """Waits until the app's `status --json` (a dict) meets the condition; the step's value is that
    status."""
    def action(stage):
        def met():
            status = stage.app_status()
            return status if condition(status) else None
        return wait_until(met, timeout, what)
    return action


def pause(seconds):
    """Lets the app run on for a while (until a toast has left)."""
    return lambda stage: time.sleep(seconds)


def wait_for_window(title, timeout=20):
    """Waits until a window with this title shows (one the app opens by itself at start)."""
    def action(stage):
        wait_until(lambda: find_window(stage, title), timeout, "the window %r" % title)
    return action


def find_window(stage, title):
    """The largest shown window of the app whose title holds `title`: (window, geometry), or None."""
    found = [(window, geometry) for window, geometry in stage.windows() if title in stage.desktop.title_of(window)]
    return max(found, key=lambda entry: entry[1][2] * entry[1][3], default=None)


# Captures -----------------------------------------------------------------------------------------

def screen(stage, path):
    stage.desktop.capture(path)


def window(title):
    """The app's window whose title holds `title`, without the window manager's frame."""
    def capture(stage, path):
        found = find_window(stage, title)
        if found is None:
            raise RuntimeError("%s: no window titled %r" % (stage.scene.name, title))
        stage.desktop.capture(path, region=found[1])
    return capture


def opened_window(with_icon=False, margin=0):
    """The window the last click opened (a sheet, or the popover `with_icon`: together with the tray
    icon it belongs to), with a margin of what lies around it."""
    def capture(stage, path):
        boxes = [geometry for _, geometry in stage.opened] + ([stage.icon] if with_icon else [])
        left = max(0, min(x for x, _, _, _ in boxes) - margin)
        top = max(0, min(y for _, y, _, _ in boxes) - margin)
        right = min(stage.desktop.width, max(x + width for x, _, width, _ in boxes) + margin)
        bottom = min(stage.desktop.height, max(y + height for _, y, _, height in boxes) + margin)
        stage.desktop.capture(path, region=(left, top, right - left, bottom - top))
    return capture


def tray_corner(width, height):
    """The bottom right corner of the screen, where the tray sits: its panel and whatever the tray
    icon opened above it."""
    def capture(stage, path):
        desktop = stage.desktop
        desktop.capture(path, region=(desktop.width - width, desktop.height - height, width, height))
    return capture
