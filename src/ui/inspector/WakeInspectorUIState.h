#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "core/model/ActivityPulseMode.h"
#include "platform/inspector/SystemAssertionEntry.h"

namespace tavigo {

class WakeStudioViewModel;

// One inhibitor row of the list.
struct WakeInspectorAssertionRow {
    QString id;
    QString symbol;
    QString processName;
    QString pidText;
    QString assertionName;
    // Absent when the entry does not block that kind of sleep.
    std::optional<QString> displayBadge;
    std::optional<QString> systemBadge;

    bool operator==(const WakeInspectorAssertionRow&) const = default;
};

// One mounted external volume of the keep-alive card; a click toggles its selection.
struct WakeInspectorVolumeRow {
    QString path;
    QString name;
    QString symbol;
    bool isSelected{};

    bool operator==(const WakeInspectorVolumeRow&) const = default;
};

// The lid, inhibitor, authorization and mode controls, shown only on a machine with a battery.
struct WakeInspectorClosedDisplay {
    QString lidLine;
    QString flagLine;
    bool isAuthorized{};
    QString authorizationSymbol;
    QString authorizationText;
    // "Authorize Once" before the permission is remembered, "Revoke" after.
    QString authorizationButton;
    bool isAuthorizationButtonEnabled{};
    QString modeButton;
    QString modeSymbol;
    // What a click on the mode button asks for.
    bool modeButtonTurnsOn{};
    bool isModeButtonEnabled{};

    bool operator==(const WakeInspectorClosedDisplay&) const = default;
};

// Everything the Inspector tab shows: made from the controller's state, the screen's own filter and
// whether synthetic pointer input is available.
struct WakeInspectorUIState {
    // The filter as typed.
    QString searchQuery;

    QString assertionsTitle;
    QString assertionsCount;
    QString assertionsExplanation;
    QString filterPlaceholder;
    QString refreshButton;
    std::vector<WakeInspectorAssertionRow> assertions;
    // Shown instead of the rows when nothing is listed after filtering.
    QString assertionsEmpty;

    QString diskTitle;
    QString diskExplanation;
    bool isDiskKeepAliveOn{};
    int diskIntervalSeconds{};
    QString diskIntervalText;
    std::vector<WakeInspectorVolumeRow> volumes;
    QString volumesEmpty;
    // Absent before the first pulse.
    std::optional<QString> totalPulses;
    QString pulseNowButton;

    QString pulseTitle;
    QString pulseExplanation;
    QStringList pulseModeLabels;
    ActivityPulseMode pulseMode{};
    // Absent while the pulse is off.
    std::optional<int> idleThresholdSeconds;
    QString idleThresholdText;
    // Absent unless the cursor nudge is chosen and cannot work in this session.
    std::optional<QString> pointerWarning;
    QString checkAgainButton;
    QString currentIdleText;

    QString closedDisplayTitle;
    QString closedDisplayExplanation;
    // Absent on a machine without a battery.
    std::optional<WakeInspectorClosedDisplay> closedDisplay;
    QString sleepDisplayButton;
    // Absent unless a lid-switch inhibitor is held while this app's guard is not up.
    std::optional<QString> leftoverWarning;
    QString restoreSleepButton;

    bool operator==(const WakeInspectorUIState&) const = default;
};

// The entries whose process name, inhibitor name or type contains `query`, trimmed and compared
// without case; all of them for a blank query. The order is kept.
std::vector<SystemAssertionEntry> filterSystemAssertions(const std::vector<SystemAssertionEntry>& entries,
                                                         const QString& query);

// The inspector's state for the controller's present state.
WakeInspectorUIState makeWakeInspectorUIState(const WakeStudioViewModel& vm, const QString& searchQuery,
                                              bool isPointerInputAvailable);

}  // namespace tavigo
