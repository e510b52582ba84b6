"""The pictures in docs/screenshots, one scene each. To add one, append a scene (or an English and
Turkish pair with `both_languages`) and run take_screenshots.py with its name; look at the picture
before committing it."""
from desktop_rig import state_with
from stage import Scene, click_tray, hover_tray, tray_corner, wait_for_window, window

STUDIO_TITLE = "Tavigo"

# The fixture's live rule is switched off, so that no session starts by itself. Tray pictures start in
# the tray alone; the context menu needs the right click to open it.
NO_RULES = {"triggersEnabled": False}
TRAY_ONLY = {**NO_RULES, "startInMenuBarOnly": True, "menuBarRightClickAction": "contextMenu"}


def both_languages(name, **scene):
    """The English scene `name` and the Turkish one `name-tr`."""
    return [Scene(name=name, language="en", **scene), Scene(name=name + "-tr", language="tr", **scene)]


SCENES = [
    *both_languages("tray-idle", state=state_with(TRAY_ONLY), action=hover_tray,
                    capture=tray_corner(520, 120)),
    *both_languages("tray-awake", state=state_with(TRAY_ONLY), urls=("tavigo://start",),
                    action=hover_tray, capture=tray_corner(520, 120)),
    *both_languages("tray-awake-system-only", state=state_with(TRAY_ONLY),
                    urls=("tavigo://start?display=no",), action=hover_tray, capture=tray_corner(520, 120)),
    *both_languages("tray-context-menu", state=state_with(TRAY_ONLY), action=click_tray(button=3),
                    capture=tray_corner(520, 440)),
    *both_languages("studio-window", state=state_with({**NO_RULES, "startInMenuBarOnly": False}),
                    action=wait_for_window(STUDIO_TITLE), capture=window(STUDIO_TITLE)),
]
