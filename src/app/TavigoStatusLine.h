#pragma once

#include <QDateTime>
#include <QString>

#include "app/TavigoStatus.h"
#include "kit/localization/QuorLanguage.h"

namespace tavigo {

// How `tavigo status --follow` writes each state, one line each: the status JSON, Waybar's
// custom-module JSON, the JSON of an i3blocks block (full text, short text, colour: a persistent
// block reads one line per update, so its three-line form cannot serve there) or the bare short
// text (Polybar and anything else that shows a line as it comes).
enum class TavigoStatusFormat { json, waybar, i3blocks, plain };

// What a status bar shows of one status at one moment.
struct TavigoStatusLine {
    // The short text beside the bar's icon: the countdown or the mode's label, "Paused", "Idle".
    QString text;
    // One sentence: what Tavigo does, the session's mode and when it ends.
    QString tooltip;
    // "idle", "awake", "paused" or "closed-display", for the bar's style sheet.
    QString cssClass;
    // How much of a timed session has passed, 0 to 100; 0 without a planned end.
    int percentage{};

    bool operator==(const TavigoStatusLine&) const = default;
};

TavigoStatusLine makeTavigoStatusLine(const TavigoStatus& status, const QDateTime& now,
                                      QuorLanguage language);

// The output of one state in `format`: one line, ended by a newline.
QString formatTavigoStatusLine(const TavigoStatus& status, const QDateTime& now, TavigoStatusFormat format,
                               QuorLanguage language);

}  // namespace tavigo
