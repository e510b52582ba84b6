#include "core/model/WakeSettings.h"

#include <QJsonObject>
#include <algorithm>

#include "core/json/JsonObjectReader.h"

namespace tavigo {

namespace {

double boundedQuickDuration(double seconds) {
    return seconds <= 0 ? 0 : std::max(seconds, WakeSettings::minimumQuickDurationSeconds);
}

}  // namespace

WakeSettings WakeSettings::bounded() const {
    WakeSettings copy = *this;
    copy.defaultQuickDurationSeconds = boundedQuickDuration(defaultQuickDurationSeconds);
    copy.batteryGuardMinimumPercent =
        std::clamp(batteryGuardMinimumPercent, minimumBatteryGuardPercent, maximumBatteryGuardPercent);
    copy.manualStopTriggerSnoozeMinutes = std::clamp(manualStopTriggerSnoozeMinutes, 0, maximumSnoozeMinutes);
    copy.activityPulseIdleThresholdSeconds = std::max(activityPulseIdleThresholdSeconds, minimumPulseSeconds);
    copy.activityPulseIntervalSeconds = std::max(activityPulseIntervalSeconds, minimumPulseSeconds);
    return copy;
}

WakeSessionMode WakeSettings::defaultQuickSessionMode() const {
    if (defaultQuickDurationSeconds <= 0) {
        return WakeSessionMode::indefinitely();
    }
    return WakeSessionMode::duration(std::max(defaultQuickDurationSeconds, minimumQuickDurationSeconds));
}

QJsonValue JsonCodec<WakeSettings>::write(const WakeSettings& s) {
    return QJsonObject{
        {"defaultPolicy", toJson(s.defaultPolicy)},
        {"defaultQuickDurationSeconds", s.defaultQuickDurationSeconds},
        {"startSessionOnLaunch", s.startSessionOnLaunch},
        {"showCountdownInMenuBar", s.showCountdownInMenuBar},
        {"menuBarIconTheme", toJson(s.menuBarIconTheme)},
        {"menuBarRightClickAction", toJson(s.menuBarRightClickAction)},
        {"hideDockIcon", s.hideDockIcon},
        {"startInMenuBarOnly", s.startInMenuBarOnly},
        {"batteryGuardEnabled", s.batteryGuardEnabled},
        {"batteryGuardMinimumPercent", s.batteryGuardMinimumPercent},
        {"thermalGuardEnabled", s.thermalGuardEnabled},
        {"pauseSessionWhenScreenLocked", s.pauseSessionWhenScreenLocked},
        {"triggersEnabled", s.triggersEnabled},
        {"manualStopTriggerSnoozeMinutes", s.manualStopTriggerSnoozeMinutes},
        {"activityPulseMode", toJson(s.activityPulseMode)},
        {"activityPulseIdleThresholdSeconds", s.activityPulseIdleThresholdSeconds},
        {"activityPulseIntervalSeconds", s.activityPulseIntervalSeconds},
        {"diskKeepAlive", toJson(s.diskKeepAlive)},
        {"notificationsEnabled", s.notificationsEnabled},
        {"soundEffectsEnabled", s.soundEffectsEnabled},
    };
}

JsonResult<WakeSettings> JsonCodec<WakeSettings>::read(const QJsonValue& json, const QString& path) {
    const WakeSettings d;
    JsonObjectReader r(json, path);
    const WakeSettings settings{
        r.valueOr(u"defaultPolicy", d.defaultPolicy),
        r.valueOr(u"defaultQuickDurationSeconds", d.defaultQuickDurationSeconds),
        r.valueOr(u"startSessionOnLaunch", d.startSessionOnLaunch),
        r.valueOr(u"showCountdownInMenuBar", d.showCountdownInMenuBar),
        r.valueOr(u"menuBarIconTheme", d.menuBarIconTheme),
        r.valueOr(u"menuBarRightClickAction", d.menuBarRightClickAction),
        r.valueOr(u"hideDockIcon", d.hideDockIcon),
        r.valueOr(u"startInMenuBarOnly", d.startInMenuBarOnly),
        r.valueOr(u"batteryGuardEnabled", d.batteryGuardEnabled),
        r.valueOr(u"batteryGuardMinimumPercent", d.batteryGuardMinimumPercent),
        r.valueOr(u"thermalGuardEnabled", d.thermalGuardEnabled),
        r.valueOr(u"pauseSessionWhenScreenLocked", d.pauseSessionWhenScreenLocked),
        r.valueOr(u"triggersEnabled", d.triggersEnabled),
        r.valueOr(u"manualStopTriggerSnoozeMinutes", d.manualStopTriggerSnoozeMinutes),
        r.valueOr(u"activityPulseMode", d.activityPulseMode),
        r.valueOr(u"activityPulseIdleThresholdSeconds", d.activityPulseIdleThresholdSeconds),
        r.valueOr(u"activityPulseIntervalSeconds", d.activityPulseIntervalSeconds),
        r.valueOr(u"diskKeepAlive", d.diskKeepAlive),
        r.valueOr(u"notificationsEnabled", d.notificationsEnabled),
        r.valueOr(u"soundEffectsEnabled", d.soundEffectsEnabled),
    };
    return r.finish(settings.bounded());
}

}  // namespace tavigo
