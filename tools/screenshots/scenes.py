"""The pictures in docs/screenshots, one scene each. To add one, append a scene (or an English and
Turkish pair with `both_languages`) and run take_screenshots.py with its name; look at the picture
before committing it."""
from desktop_rig import state_with
from scene_states import charger_rules, recent_history
from stage import (Scene, click_in_window, click_tray, hover_tray, open_url, opened_window, pause, tray_corner,
                   wait_for_status, wait_for_window, window)

STUDIO_TITLE = "Tavigo"

# The fixture's live rule is switched off, so that no session starts by itself. Tray pictures start in
# the tray alone; the context menu needs the right click to open it.
NO_RULES = {"triggersEnabled": False}
TRAY_ONLY = {**NO_RULES, "startInMenuBarOnly": True, "menuBarRightClickAction": "contextMenu"}
STUDIO = {**NO_RULES, "startInMenuBarOnly": False}
RUNNING = ("tavigo://start?minutes=45",)
TOAST_SECONDS = 4  # a toast shows for 3.2 s and leaves in 0.2 s

# Where the studio window's buttons sit, from its top left corner, by language (Turkish titles are
# longer and move the tabs). Measured on the pictures; a wrong place shows as the wrong tab.
STUDIO_POINTS = {
    "en": {"session": (292, 25), "triggers": (387, 25), "inspector": (499, 25), "history": (603, 25),
           "settings": (702, 25), "version": (195, 25), "edit-first-rule": (1079, 299)},
    "tr": {"session": (307, 25), "triggers": (423, 25), "inspector": (544, 25), "history": (648, 25),
           "settings": (745, 25), "version": (210, 25), "edit-first-rule": (1079, 299)},
}


def studio_click(name, opens_window=False):
    """Clicks the studio window's button `name` of STUDIO_POINTS."""
    return click_in_window(STUDIO_TITLE, {language: points[name] for language, points in STUDIO_POINTS.items()},
                           opens_window)


def open_tab(name):
    """The studio window as it opens, then the tab `name` clicked."""
    return [wait_for_window(STUDIO_TITLE), studio_click(name)]


def rule_of(status):
    """The id of the rule whose session runs, or None."""
    return ((status.get("origin") or {}).get("trigger") or {}).get("ruleID")


def stop_winning_rule(stage):
    """Stops the first rule's session by hand: the rule is snoozed and the next matching one takes
    over."""
    first = rule_of(wait_for_status(rule_of, "a rule's session")(stage))
    open_url("tavigo://stop", opens_window=False)(stage)
    wait_for_status(lambda status: rule_of(status) not in (None, first), "the next rule's session")(stage)


def both_languages(name, turkish=None, **scene):
    """The English scene `name` and the Turkish one `name-tr`; `turkish` replaces some of the
    scene's parts in the Turkish one (a state whose user texts are Turkish)."""
    return [Scene(name=name, language="en", **scene),
            Scene(name=name + "-tr", language="tr", **{**scene, **(turkish or {})})]


def by_language(make):
    """`both_languages` arguments for a state made per language: `make(language)`."""
    return {"state": make("en"), "turkish": {"state": make("tr")}}


def triggers_state(language):
    return state_with({**STUDIO, "triggersEnabled": True}, triggers=charger_rules(language))


def history_state(language):
    return state_with(STUDIO, history=recent_history(language))


SCENES = [
    *both_languages("tray-idle", state=state_with(TRAY_ONLY), action=hover_tray,
                    capture=tray_corner(520, 120)),
    *both_languages("tray-awake", state=state_with(TRAY_ONLY), urls=("tavigo://start",),
                    action=hover_tray, capture=tray_corner(520, 120)),
    *both_languages("tray-awake-system-only", state=state_with(TRAY_ONLY),
                    urls=("tavigo://start?display=no",), action=hover_tray, capture=tray_corner(520, 120)),
    *both_languages("tray-context-menu", state=state_with(TRAY_ONLY), action=click_tray(button=3),
                    capture=opened_window(with_icon=True, margin=16)),
    *both_languages("studio-window", state=state_with(STUDIO),
                    action=wait_for_window(STUDIO_TITLE), capture=window(STUDIO_TITLE)),
    *both_languages("session-idle", state=state_with(STUDIO), action=open_tab("session"),
                    capture=window(STUDIO_TITLE)),
    *both_languages("session-running", state=state_with(STUDIO), urls=RUNNING,
                    action=[*open_tab("session"), pause(TOAST_SECONDS)],
                    capture=window(STUDIO_TITLE)),
    *both_languages("triggers", **by_language(triggers_state),
                    action=[*open_tab("triggers"), stop_winning_rule], capture=window(STUDIO_TITLE)),
    *both_languages("rule-editor", **by_language(triggers_state),
                    action=[*open_tab("triggers"), studio_click("edit-first-rule", opens_window=True)],
                    capture=window(STUDIO_TITLE)),
    *both_languages("history", **by_language(history_state), action=open_tab("history"),
                    capture=window(STUDIO_TITLE)),
    *both_languages("popover-idle", state=state_with(TRAY_ONLY), action=click_tray(button=1),
                    capture=opened_window(with_icon=True, margin=16)),
    *both_languages("popover-running", state=state_with(TRAY_ONLY), urls=RUNNING, action=click_tray(button=1),
                    capture=opened_window(with_icon=True, margin=16)),
    *both_languages("settings", state=state_with(STUDIO), action=open_tab("settings"),
                    capture=window(STUDIO_TITLE)),
    *both_languages("inspector", state=state_with(STUDIO), action=open_tab("inspector"),
                    capture=window(STUDIO_TITLE)),
    *both_languages("version-and-logs", state=state_with(STUDIO),
                    action=[wait_for_window(STUDIO_TITLE), studio_click("version", opens_window=True)],
                    capture=opened_window()),
    # A long left-to-right language and a right-to-left one, from their catalogs; the window opens on
    # the Session tab.
    *(Scene(name="session-" + language, language=language, state=state_with(STUDIO), urls=RUNNING,
            action=[wait_for_window(STUDIO_TITLE), pause(TOAST_SECONDS)], capture=window(STUDIO_TITLE))
      for language in ("de", "ar")),
]
