#include "core/engine/WakeTriggerEvaluator.h"

#include <algorithm>
#include <bitset>

#include "core/Overloaded.h"

namespace tavigo {

namespace {

using C = TriggerCondition;

bool powerSourceHolds(PowerSourceRequirement requirement, const BatteryPowerState& power) {
    // A machine without a battery always counts as running from the adapter.
    if (requirement == PowerSourceRequirement::acPower) {
        return power.isPluggedIn || !power.hasBattery;
    }
    return power.hasBattery && !power.isPluggedIn;
}

bool batteryLevelHolds(const C::BatteryLevel& condition, const BatteryPowerState& power) {
    if (!power.hasBattery) {
        return false;
    }
    return condition.comparison == BatteryComparison::atOrAbove ? power.chargePercent >= condition.percent
                                                                : power.chargePercent <= condition.percent;
}

// Bundle identifiers are technical, language-free names, so they are compared with the
// locale-independent lower case of Unicode ("SAFARI" is "safari" in every locale).
QString normalisedBundleID(const QString& bundleIdentifier) {
    return bundleIdentifier.trimmed().toLower();
}

bool sameBundleID(const QString& bundleIdentifier, const QString& normalised) {
    return QString::compare(bundleIdentifier, normalised, Qt::CaseInsensitive) == 0;
}

bool isAscii(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

int clamped(int value, int lowest, int highest) {
    return std::clamp(value, lowest, highest);
}

}  // namespace

WakeTriggerEvaluator::WakeTriggerEvaluator(const QLocale& locale)
    : locale_(locale),
      collator_(locale),
      dotlessCapitalI_(locale.language() == QLocale::Turkish || locale.language() == QLocale::Azerbaijani) {
    collator_.setCaseSensitivity(Qt::CaseInsensitive);
}

WakeTriggerEvaluationResult WakeTriggerEvaluator::evaluate(
    const std::vector<WakeTriggerRule>& rules, const SystemEnvironmentSnapshot& environment,
    const QHash<QUuid, QDateTime>& snoozedUntilByRuleID, const WakeCalendar& calendar) const {
    WakeTriggerEvaluationResult result;
    std::vector<const WakeTriggerRule*> candidates;
    for (const WakeTriggerRule& rule : rules) {
        if (!rule.isEnabled || !ruleMatches(rule, environment, calendar)) {
            continue;
        }
        result.matchedRuleIDs.insert(rule.id);
        const auto snooze = snoozedUntilByRuleID.constFind(rule.id);
        if (snooze != snoozedUntilByRuleID.constEnd() && environment.timestamp < *snooze) {
            result.snoozedRuleIDs.insert(rule.id);
            continue;
        }
        candidates.push_back(&rule);
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [this](const WakeTriggerRule* a, const WakeTriggerRule* b) {
                         if (a->priority != b->priority) {
                             return a->priority > b->priority;
                         }
                         return collator_.compare(a->name, b->name) < 0;
                     });
    if (!candidates.empty()) {
        result.winningRule = *candidates.front();
    }
    return result;
}

bool WakeTriggerEvaluator::ruleMatches(const WakeTriggerRule& rule,
                                       const SystemEnvironmentSnapshot& environment,
                                       const WakeCalendar& calendar) const {
    if (rule.conditions.empty()) {
        return false;
    }
    const auto holds = [&](const TriggerCondition& condition) {
        return evaluateCondition(condition, environment, calendar);
    };
    if (rule.matchLogic == TriggerMatchLogic::all) {
        return std::all_of(rule.conditions.begin(), rule.conditions.end(), holds);
    }
    return std::any_of(rule.conditions.begin(), rule.conditions.end(), holds);
}

bool WakeTriggerEvaluator::evaluateCondition(const TriggerCondition& condition,
                                             const SystemEnvironmentSnapshot& environment,
                                             const WakeCalendar& calendar) const {
    return std::visit(
        Overloaded{
            [&](const C::PowerSource& c) { return powerSourceHolds(c.requirement, environment.power); },
            [&](const C::BatteryLevel& c) { return batteryLevelHolds(c, environment.power); },
            [&](const C::AppRunning& c) { return appRunning(c, environment); },
            [&](const C::AppFrontmost& c) { return appFrontmost(c, environment); },
            [&](const C::ExternalDisplayConnected& c) {
                return environment.externalDisplayCount >= std::max(c.minimumExternalCount, 1);
            },
            [&](const C::WifiConnected& c) { return wifiConnected(c, environment); },
            [&](const C::ScheduleWindow& c) {
                return isInsideScheduleWindow(environment.timestamp, c.weekdays, c.startHour, c.startMinute,
                                              c.endHour, c.endMinute, calendar);
            },
            [&](const C::CpuUsageAbove& c) { return environment.cpuUsagePercent >= c.percent; },
            [&](const C::ExternalVolumeMounted& c) { return externalVolumeMounted(c, environment); },
            [&](const C::NetworkThroughputAbove& c) {
                return environment.networkThroughputKBps >= std::max(c.kilobytesPerSecond, 1.0);
            },
            [&](const C::AudioPlaying&) { return environment.isAudioPlaying; },
        },
        condition.value);
}

bool WakeTriggerEvaluator::isInsideScheduleWindow(const QDateTime& date, const std::vector<int>& weekdays,
                                                  int startHour, int startMinute, int endHour, int endMinute,
                                                  const WakeCalendar& calendar) {
    std::bitset<8> days;
    for (int day : weekdays) {
        if (day >= 1 && day <= 7) {
            days.set(static_cast<std::size_t>(day));
        }
    }
    const QDateTime local = calendar.local(date);
    if (days.none() || !local.isValid()) {
        return false;
    }
    const int weekday = calendar.weekday(date);
    const int now = local.time().hour() * 60 + local.time().minute();
    const int start = clamped(startHour, 0, 23) * 60 + clamped(startMinute, 0, 59);
    const int end = clamped(endHour, 0, 23) * 60 + clamped(endMinute, 0, 59);
    const auto listed = [&](int day) { return days.test(static_cast<std::size_t>(day)); };

    if (start == end) {
        return listed(weekday);
    }
    if (start < end) {
        return start <= now && now < end && listed(weekday);
    }
    // Over midnight: the early hours belong to the window that began the evening before.
    if (now >= start) {
        return listed(weekday);
    }
    if (now < end) {
        return listed(weekday == 1 ? 7 : weekday - 1);
    }
    return false;
}

bool WakeTriggerEvaluator::lowersLikeAscii(const QString& text) const {
    // Locales differ in lowering ASCII letters only where capital I becomes dotless ı.
    return isAscii(text) && !(dotlessCapitalI_ && text.contains(u'I'));
}

QString WakeTriggerEvaluator::folded(const QString& text) const {
    // The locale-free path is much cheaper, which matters for long lists of running apps.
    return lowersLikeAscii(text) ? text.toLower() : locale_.toLower(text);
}

bool WakeTriggerEvaluator::equalsFolded(const QString& text, const QString& foldedWanted) const {
    // Lowering ASCII keeps the length, so most names are told apart without building a copy.
    if (lowersLikeAscii(text) && text.size() != foldedWanted.size()) {
        return false;
    }
    return folded(text) == foldedWanted;
}

bool WakeTriggerEvaluator::containsFolded(const QString& text, const QString& trimmedFilter) const {
    return folded(text).contains(folded(trimmedFilter));
}

bool WakeTriggerEvaluator::anyAppNamed(const QString& appName, const SystemEnvironmentSnapshot& environment,
                                       bool frontmostOnly) const {
    const QString wanted = folded(appName.trimmed());
    if (wanted.isEmpty()) {
        return false;
    }
    return std::any_of(environment.runningApps.begin(), environment.runningApps.end(),
                       [&](const RunningAppInfo& app) {
                           return (!frontmostOnly || app.isFrontmost) && equalsFolded(app.name, wanted);
                       });
}

bool WakeTriggerEvaluator::appRunning(const C::AppRunning& condition,
                                      const SystemEnvironmentSnapshot& environment) const {
    const QString wanted = normalisedBundleID(condition.bundleIdentifier);
    const bool runningByID =
        !wanted.isEmpty() &&
        std::any_of(environment.runningApps.begin(), environment.runningApps.end(),
                    [&](const RunningAppInfo& app) { return sameBundleID(app.bundleIdentifier, wanted); });
    return runningByID || anyAppNamed(condition.appName, environment, false);
}

bool WakeTriggerEvaluator::appFrontmost(const C::AppFrontmost& condition,
                                        const SystemEnvironmentSnapshot& environment) const {
    const QString wanted = normalisedBundleID(condition.bundleIdentifier);
    // When the frontmost identifier is known it decides alone; the name is only a fall-back for
    // sessions that cannot tell the frontmost application's identifier.
    if (environment.frontmostBundleID && !wanted.isEmpty()) {
        return sameBundleID(*environment.frontmostBundleID, wanted);
    }
    return anyAppNamed(condition.appName, environment, true);
}

bool WakeTriggerEvaluator::wifiConnected(const C::WifiConnected& condition,
                                         const SystemEnvironmentSnapshot& environment) const {
    if (!environment.wifiConnected) {
        return false;
    }
    const QString filter = condition.ssidFilter.value_or(QString()).trimmed();
    if (filter.isEmpty()) {
        return true;
    }
    const QString ssid = environment.wifiSSID.value_or(QString());
    return !ssid.isEmpty() && containsFolded(ssid, filter);
}

bool WakeTriggerEvaluator::externalVolumeMounted(const C::ExternalVolumeMounted& condition,
                                                 const SystemEnvironmentSnapshot& environment) const {
    const QString filter = condition.volumeNameFilter.value_or(QString()).trimmed();
    const auto& volumes = environment.mountedExternalVolumes;
    return std::any_of(volumes.begin(), volumes.end(), [&](const MountedVolumeInfo& volume) {
        return volume.isExternal && (filter.isEmpty() || containsFolded(volume.name, filter));
    });
}

}  // namespace tavigo
