#include "ui/session/WakeDashboardUIState.h"

#include <algorithm>

#include "kit/localization/QuorLocalizationStore.h"

namespace tavigo {
namespace {

Result<WakeSessionMode, QString> durationMode(const WakeDashboardUIState& state, QuorLanguage language) {
    const int seconds = state.customHours * 3600 + state.customMinutes * 60;
    if (seconds < 60) {
        return fail(quorText(QStringLiteral("Choose at least 1 minute"),
                             QStringLiteral("En az 1 dakika seçin"), language));
    }
    return WakeSessionMode::duration(seconds);
}

WakeSessionMode untilTimeMode(const WakeDashboardUIState& state) {
    const QTime time = state.targetClockDate.toLocalTime().time();
    if (!time.isValid()) {
        return WakeSessionMode::untilTime(18, 0);
    }
    return WakeSessionMode::untilTime(time.hour(), time.minute());
}

Result<WakeSessionMode, QString> whileAppMode(const WakeDashboardUIState& state,
                                              const SystemEnvironmentSnapshot& environment,
                                              QuorLanguage language) {
    const auto& apps = environment.runningApps;
    const auto app = std::find_if(apps.begin(), apps.end(), [&](const RunningAppInfo& running) {
        return running.bundleIdentifier == state.selectedAppBundleID;
    });
    if (state.selectedAppBundleID.isEmpty() || app == apps.end()) {
        return fail(quorText(QStringLiteral("Please select a running app"),
                             QStringLiteral("Lütfen çalışan bir uygulama seçin"), language));
    }
    return WakeSessionMode::whileAppRunning(app->bundleIdentifier, app->name);
}

Result<WakeSessionMode, QString> whileFileMode(const WakeDashboardUIState& state, QuorLanguage language) {
    const QString path = state.watchedFilePath.trimmed();
    if (path.isEmpty()) {
        return fail(quorText(QStringLiteral("Choose a file first"), QStringLiteral("Önce bir dosya seçin"),
                             language));
    }
    return WakeSessionMode::whileFileActive(path, state.fileIdleGraceSeconds);
}

}  // namespace

WakeDashboardUIState WakeDashboardUIState::fresh(const QDateTime& now) {
    WakeDashboardUIState state;
    state.targetClockDate = now.addSecs(7200);
    return state;
}

Result<WakeSessionMode, QString> customSessionMode(const WakeDashboardUIState& state,
                                                   const SystemEnvironmentSnapshot& environment,
                                                   QuorLanguage language) {
    switch (state.selectedBuilderMode) {
        case CustomModeSelection::duration:
            return durationMode(state, language);
        case CustomModeSelection::untilTime:
            return untilTimeMode(state);
        case CustomModeSelection::whileApp:
            return whileAppMode(state, environment, language);
        case CustomModeSelection::whileFile:
            return whileFileMode(state, language);
        case CustomModeSelection::untilBattery:
            return WakeSessionMode::untilBatteryPercent(state.batteryCutoffPercent);
    }
    return WakeSessionMode::indefinitely();
}

}  // namespace tavigo
