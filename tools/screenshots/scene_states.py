"""Contents for the scenes' state files: trigger rules and a history that the pictures show.

Rule names are the user's own words, so each scene gets them in its language. The history is dated
back from the moment the tool runs, so that the History tab's fourteen days are always filled.
"""
import datetime
import uuid

SYSTEM_AND_DISPLAY = {"allowClosedDisplayMode": False, "keepDisksAwake": False, "keepDisplayAwake": True,
                      "keepSystemAwake": True, "preventScreensaver": False}


def rule(name, priority, conditions, logic="all", delay=15, enabled=True):
    """A trigger rule as the state file holds it; its id follows from its name, so runs agree."""
    return {"conditions": conditions, "deactivationDelaySeconds": delay,
            "id": str(uuid.uuid5(uuid.NAMESPACE_URL, "tavigo-screenshot:" + name)).upper(),
            "isEnabled": enabled, "matchLogic": logic, "name": name, "policy": SYSTEM_AND_DISPLAY,
            "priority": priority}


ON_CHARGER = {"powerSource": {"_0": "acPower"}}
RULE_NAMES = {"en": ("Plugged In", "Desk Setup", "Evening Backup"),
              "tr": ("Prizde", "Masa Düzeni", "Akşam Yedeği")}
# A preset session's origin names the preset by its title in the language it was started in.
PRESET_TITLES = {"en": {15: "15 Minutes", 30: "30 Minutes", 45: "45 Minutes"},
                 "tr": {15: "15 Dakika", 30: "30 Dakika", 45: "45 Dakika"}}


def charger_rules(language):
    """Three rules that all match on a machine on its charger. The top one (priority 30) wins first;
    stopped by hand it is snoozed, the next (20) takes over and the last (10) matches beside it. In
    the stored order the cards read "ACTIVE NOW", "SNOOZED", "MATCHED"."""
    names = RULE_NAMES[language]
    office, backup = {"en": ("Office", "Backup"), "tr": ("Ofis", "Yedek")}[language]
    return [
        rule(names[0], 20, [ON_CHARGER]),
        rule(names[1], 30, [ON_CHARGER, {"wifiConnected": {"ssidFilter": office}}], logic="any"),
        rule(names[2], 10, [ON_CHARGER, {"externalVolumeMounted": {"volumeNameFilter": backup}},
                            {"scheduleWindow": {"startHour": 18, "startMinute": 0, "endHour": 23,
                                                "endMinute": 30, "weekdays": [2, 3, 4, 5, 6]}}],
             logic="any", delay=60),
    ]


# (days ago, hours before that day's moment of the run, minutes, mode, origin, end reason); origin
# labels are stored in English whatever the language, only the rules' names are the user's.
HISTORY_SHAPE = [
    (0, 3, 45, "duration", "Preset: {presets[45]}", "durationElapsed"),
    (0, 6, 95, "indefinitely", "Trigger: {rules[0]}", "triggerDeactivated"),
    (1, 2, 130, "indefinitely", "Manual", "manualStop"),
    (1, 8, 30, "duration", "Preset: {presets[30]}", "durationElapsed"),
    (2, 4, 60, "duration", "Manual", "durationElapsed"),
    (3, 5, 210, "whileAppRunning", "Manual", "watchedAppExited"),
    (4, 3, 15, "duration", "Preset: {presets[15]}", "durationElapsed"),
    (4, 7, 80, "indefinitely", "Trigger: {rules[1]}", "triggerDeactivated"),
    (5, 2, 150, "untilTime", "Manual", "targetTimeReached"),
    (6, 6, 40, "indefinitely", "Launch", "manualStop"),
    (8, 4, 90, "duration", "Manual", "durationElapsed"),
    (8, 9, 25, "indefinitely", "Manual", "batteryGuardrail"),
    (9, 3, 170, "indefinitely", "Trigger: {rules[0]}", "triggerDeactivated"),
    (10, 5, 55, "whileFileActive", "Manual", "watchedFileSettled"),
    (11, 2, 120, "duration", "Preset: {presets[30]}", "manualStop"),
    (12, 6, 35, "duration", "Manual", "durationElapsed"),
    (13, 4, 100, "indefinitely", "Trigger: {rules[2]}", "triggerDeactivated"),
    (13, 8, 20, "duration", "Preset: {presets[15]}", "durationElapsed"),
]


def iso(moment):
    return moment.strftime("%Y-%m-%dT%H:%M:%SZ")


def recent_history(language, now=None):
    """Two weeks of ended sessions, newest first as the state file keeps them, each ended before
    `now` (the moment of the run by default); rule sessions name `charger_rules`' rules."""
    now = now or datetime.datetime.now(datetime.timezone.utc).replace(microsecond=0)
    entries = []
    for days, hours, minutes, mode, origin, reason in HISTORY_SHAPE:
        started = now - datetime.timedelta(days=days, hours=hours)
        entries.append({"durationSeconds": minutes * 60, "endReason": reason,
                        "endedAt": iso(started + datetime.timedelta(minutes=minutes)),
                        "id": str(uuid.uuid5(uuid.NAMESPACE_URL, "tavigo-history:%d" % len(entries))).upper(),
                        "keptDisplayAwake": mode != "whileFileActive", "keptSystemAwake": True,
                        "modeKey": mode, "originLabel": origin.format(rules=RULE_NAMES[language],
                                                                  presets=PRESET_TITLES[language]), "startedAt": iso(started)})
    return sorted(entries, key=lambda entry: entry["startedAt"], reverse=True)
