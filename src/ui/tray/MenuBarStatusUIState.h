#pragma once

#include <QColor>
#include <QString>
#include <optional>

namespace tavigo {

class WakeStudioViewModel;

// What the tray item shows: the theme's symbol, its colour while awake (absent while idle, when the
// symbol takes the panel's text colour), the countdown or mode label and the tooltip. Qt gives a tray
// icon no text of its own, so the label leads the tooltip.
struct MenuBarStatusUIState {
    QString symbol;
    std::optional<QColor> awakeTone;
    std::optional<QString> label;
    QString toolTip;

    bool operator==(const MenuBarStatusUIState&) const = default;
};

// The awake tones: red while the closed-display guard holds the lid, amber while the display is kept
// awake, blue for a session that lets the display sleep.
QColor menuBarGuardTone();
QColor menuBarDisplayTone();
QColor menuBarSystemOnlyTone();

MenuBarStatusUIState makeMenuBarStatusUIState(const WakeStudioViewModel& viewModel);

}  // namespace tavigo
