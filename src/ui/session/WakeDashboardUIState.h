#pragma once

#include <QDateTime>
#include <QString>

#include "core/Result.h"
#include "core/model/SystemEnvironmentSnapshot.h"
#include "core/model/WakeSessionMode.h"
#include "kit/localization/QuorLanguage.h"
#include "ui/session/CustomModeSelection.h"

namespace tavigo {

// The session builder's inputs: the only state the Session tab keeps of its own. Made fresh with
// the tab; the builder's controls write into it.
struct WakeDashboardUIState {
    // The inputs' ranges and steps.
    static constexpr int hoursMaximum = 48;
    static constexpr int minutesMaximum = 55;
    static constexpr int minutesStep = 5;
    static constexpr int graceMinimumSeconds = 10;
    static constexpr int graceMaximumSeconds = 300;
    static constexpr int graceStepSeconds = 10;
    static constexpr int batteryMinimumPercent = 10;
    static constexpr int batteryMaximumPercent = 90;
    static constexpr int batteryStepPercent = 5;

    CustomModeSelection selectedBuilderMode{CustomModeSelection::duration};
    int customHours{1};
    int customMinutes{30};
    QDateTime targetClockDate;
    QString selectedAppBundleID;
    QString watchedFilePath;
    double fileIdleGraceSeconds{30};
    int batteryCutoffPercent{25};

    // The inputs of a builder made at `now`: the target time two hours ahead.
    static WakeDashboardUIState fresh(const QDateTime& now);

    bool operator==(const WakeDashboardUIState&) const = default;
};

// The session the selected panel's start button asks for, or the error notice shown instead. The
// target time is read in the local time zone; the app must still be among `environment`'s running apps.
Result<WakeSessionMode, QString> customSessionMode(const WakeDashboardUIState& state,
                                                   const SystemEnvironmentSnapshot& environment,
                                                   QuorLanguage language);

}  // namespace tavigo
