#pragma once

#include <QCollator>
#include <QDateTime>
#include <QHash>
#include <QLocale>
#include <QUuid>
#include <vector>

#include "core/WakeCalendar.h"
#include "core/engine/WakeTriggerEvaluationResult.h"
#include "core/model/SystemEnvironmentSnapshot.h"
#include "core/model/TriggerCondition.h"
#include "core/model/WakeTriggerRule.h"

namespace tavigo {

// Decides which rules hold for one sampled moment, which of them are snoozed and which one wins.
// It reads no clock: "now" is always the snapshot's timestamp. Names and filters are compared under
// the rules of the user's locale (Turkish dotted and dotless i among them); bundle identifiers are
// technical names and are compared with locale-independent lower-casing.
class WakeTriggerEvaluator {
  public:
    explicit WakeTriggerEvaluator(const QLocale& locale = QLocale());

    // Rules are taken in stored order. The winner has the highest priority; on equal priority the
    // name that sorts first (case-insensitively, in the user's locale); rules equal on both keep
    // their stored order. A snooze holds while the snapshot time is strictly before its date.
    [[nodiscard]] WakeTriggerEvaluationResult evaluate(const std::vector<WakeTriggerRule>& rules,
                                                       const SystemEnvironmentSnapshot& environment,
                                                       const QHash<QUuid, QDateTime>& snoozedUntilByRuleID,
                                                       const WakeCalendar& calendar) const;

    // Whether the rule's conditions hold under its match logic; ignores `isEnabled` and snoozes.
    // A rule without conditions never holds.
    [[nodiscard]] bool ruleMatches(const WakeTriggerRule& rule, const SystemEnvironmentSnapshot& environment,
                                   const WakeCalendar& calendar) const;

    [[nodiscard]] bool evaluateCondition(const TriggerCondition& condition,
                                         const SystemEnvironmentSnapshot& environment,
                                         const WakeCalendar& calendar) const;

    // Whether `date` lies in the daily window on one of `weekdays` (1 = Sunday ... 7 = Saturday), to
    // the minute. Hours and minutes are clamped into range; equal start and end cover the whole
    // day; the end minute is excluded; a window that runs over midnight belongs to the day on which
    // it began.
    [[nodiscard]] static bool isInsideScheduleWindow(const QDateTime& date, const std::vector<int>& weekdays,
                                                     int startHour, int startMinute, int endHour,
                                                     int endMinute, const WakeCalendar& calendar);

  private:
    [[nodiscard]] bool lowersLikeAscii(const QString& text) const;
    [[nodiscard]] QString folded(const QString& text) const;
    [[nodiscard]] bool equalsFolded(const QString& text, const QString& foldedWanted) const;
    [[nodiscard]] bool containsFolded(const QString& text, const QString& trimmedFilter) const;
    [[nodiscard]] bool appRunning(const TriggerCondition::AppRunning& condition,
                                  const SystemEnvironmentSnapshot& environment) const;
    [[nodiscard]] bool appFrontmost(const TriggerCondition::AppFrontmost& condition,
                                    const SystemEnvironmentSnapshot& environment) const;
    [[nodiscard]] bool wifiConnected(const TriggerCondition::WifiConnected& condition,
                                     const SystemEnvironmentSnapshot& environment) const;
    [[nodiscard]] bool externalVolumeMounted(const TriggerCondition::ExternalVolumeMounted& condition,
                                             const SystemEnvironmentSnapshot& environment) const;
    [[nodiscard]] bool anyAppNamed(const QString& appName, const SystemEnvironmentSnapshot& environment,
                                   bool frontmostOnly) const;

    QLocale locale_;
    QCollator collator_;
    // Turkish and Azerbaijani lower capital I to dotless ı.
    bool dotlessCapitalI_;
};

}  // namespace tavigo
