#include "core/engine/WakeSessionEngine.h"

#include <QFileInfo>
#include <algorithm>

namespace tavigo {

namespace {

bool onBatteryAtOrBelow(const BatteryPowerState& power, int minimumPercent) {
    return power.hasBattery && !power.isPluggedIn && minimumPercent >= power.chargePercent;
}

bool dueAt(const std::optional<QDateTime>& endsAt, const QDateTime& now) {
    return endsAt && now >= *endsAt;
}

}  // namespace

WakeSessionEngine::WakeSessionEngine(std::optional<ActiveWakeSession> activeSession, double minimumRecordableSeconds)
    : activeSession_(std::move(activeSession)), minimumRecordableSeconds_(std::max(0.0, minimumRecordableSeconds)) {}

std::optional<WakeSessionHistoryEntry> WakeSessionEngine::startSession(
    const WakeSessionMode& mode, const WakePowerPolicy& policy, const WakeSessionOrigin& origin, const QDateTime& now,
    const WakeCalendar& calendar, const std::optional<WatchedFileStatus>& initialFileStatus) {
    std::optional<WakeSessionHistoryEntry> replaced = stopSession(WakeEndReason::replacedByNewSession, now);

    std::optional<QDateTime> endsAt;
    if (const auto* duration = mode.as<WakeSessionMode::Duration>()) {
        endsAt = now.addMSecs(static_cast<qint64>(std::max(duration->seconds, minimumDurationSeconds) * 1000.0));
    } else if (const auto* untilTime = mode.as<WakeSessionMode::UntilTime>()) {
        endsAt = computeNextTargetDate(untilTime->hour, untilTime->minute, now, calendar);
    }

    ActiveWakeSession session{QUuid::createUuid(), mode, policy, origin, now, endsAt, {}, {}, {}, false};
    if (initialFileStatus) {
        session.watchedFileLastSize = initialFileStatus->sizeBytes;
        session.watchedFileLastModifiedAt = initialFileStatus->modifiedAt;
        session.watchedFileLastChangeObservedAt = now;
    }
    activeSession_ = std::move(session);
    return replaced;
}

std::optional<WakeSessionHistoryEntry> WakeSessionEngine::stopSession(WakeEndReason reason, const QDateTime& now) {
    if (!activeSession_) {
        return std::nullopt;
    }
    const ActiveWakeSession session = std::move(*activeSession_);
    activeSession_.reset();
    if (session.elapsedSeconds(now) < minimumRecordableSeconds_) {
        return std::nullopt;
    }
    return makeEntry(session, reason, now);
}

bool WakeSessionEngine::extendActiveSession(double seconds, const QDateTime& now) {
    if (!activeSession_ || !(seconds > 0)) {
        return false;
    }
    QDateTime base = activeSession_->endsAt.value_or(now);
    if (base < now) {
        base = now;
    }
    const QDateTime endsAt = base.addMSecs(static_cast<qint64>(seconds * 1000.0));
    activeSession_->endsAt = endsAt;
    activeSession_->mode =
        WakeSessionMode::duration(std::max(secondsBetween(activeSession_->startedAt, endsAt), minimumDurationSeconds));
    return true;
}

bool WakeSessionEngine::updateActivePolicy(const WakePowerPolicy& policy) {
    if (!activeSession_) {
        return false;
    }
    activeSession_->policy = policy;
    return true;
}

WakeTickOutcome WakeSessionEngine::tick(const QDateTime& now, const SystemEnvironmentSnapshot& environment,
                                        const WakeSettings& settings, const WatchedFileProbe& fileProbe) {
    if (!activeSession_) {
        return {WakeTickOutcome::Idle{}};
    }
    if (const auto reason = guardEndReason(environment, settings)) {
        return end(*reason, now);
    }
    if (const auto reason = modeEndReason(now, environment, fileProbe ? fileProbe : WatchedFileProbe(defaultFileProbe))) {
        return end(*reason, now);
    }
    return {WakeTickOutcome::Active{}};
}

WakeTickOutcome WakeSessionEngine::watchedProcessExited(const QDateTime& now) {
    if (!activeSession_) {
        return {WakeTickOutcome::Idle{}};
    }
    if (!activeSession_->mode.as<WakeSessionMode::WhileProcessRunning>()) {
        return {WakeTickOutcome::Active{}};
    }
    return end(WakeEndReason::watchedAppExited, now);
}

std::optional<WakeEndReason> WakeSessionEngine::guardEndReason(const SystemEnvironmentSnapshot& environment,
                                                               const WakeSettings& settings) const {
    if (settings.batteryGuardEnabled && onBatteryAtOrBelow(environment.power, settings.batteryGuardMinimumPercent)) {
        return WakeEndReason::batteryGuardrail;
    }
    if (settings.thermalGuardEnabled && environment.thermalLevel == WakeThermalLevel::critical) {
        return WakeEndReason::thermalGuardrail;
    }
    return std::nullopt;
}

std::optional<WakeEndReason> WakeSessionEngine::modeEndReason(const QDateTime& now,
                                                              const SystemEnvironmentSnapshot& environment,
                                                              const WatchedFileProbe& fileProbe) {
    const ActiveWakeSession& session = *activeSession_;
    const WakeSessionMode& mode = session.mode;
    if (mode.as<WakeSessionMode::Duration>() && dueAt(session.endsAt, now)) {
        return WakeEndReason::durationElapsed;
    }
    if (mode.as<WakeSessionMode::UntilTime>() && dueAt(session.endsAt, now)) {
        return WakeEndReason::targetTimeReached;
    }
    if (const auto* app = mode.as<WakeSessionMode::WhileAppRunning>()) {
        if (!environment.runningBundleIDs().contains(app->bundleIdentifier.toLower())) {
            return WakeEndReason::watchedAppExited;
        }
    }
    if (const auto* file = mode.as<WakeSessionMode::WhileFileActive>()) {
        return watchedFileEndReason(*file, now, fileProbe);
    }
    if (const auto* battery = mode.as<WakeSessionMode::UntilBatteryPercent>()) {
        if (onBatteryAtOrBelow(environment.power, battery->minimumPercent)) {
            return WakeEndReason::batteryGuardrail;
        }
    }
    return std::nullopt;
}

std::optional<WakeEndReason> WakeSessionEngine::watchedFileEndReason(const WakeSessionMode::WhileFileActive& mode,
                                                                     const QDateTime& now,
                                                                     const WatchedFileProbe& fileProbe) {
    const WatchedFileStatus status = fileProbe(mode.path);
    if (!status.exists) {
        return WakeEndReason::watchedFileSettled;
    }
    ActiveWakeSession& session = *activeSession_;
    const bool changed = !session.watchedFileLastChangeObservedAt || session.watchedFileLastSize != status.sizeBytes ||
                         session.watchedFileLastModifiedAt != status.modifiedAt;
    if (changed) {
        session.watchedFileLastSize = status.sizeBytes;
        session.watchedFileLastModifiedAt = status.modifiedAt;
        session.watchedFileLastChangeObservedAt = now;
        return std::nullopt;
    }
    const double quiet = secondsBetween(*session.watchedFileLastChangeObservedAt, now);
    const double grace = std::max(mode.idleGraceSeconds, minimumFileGraceSeconds);
    if (quiet >= grace) {
        return WakeEndReason::watchedFileSettled;
    }
    return std::nullopt;
}

WakeTickOutcome WakeSessionEngine::end(WakeEndReason reason, const QDateTime& now) {
    const ActiveWakeSession session = *activeSession_;
    std::optional<WakeSessionHistoryEntry> entry = stopSession(reason, now);
    // A session too short to be recorded still reports how it ended.
    return {WakeTickOutcome::Ended{entry ? *entry : makeEntry(session, reason, now), reason}};
}

WakeSessionHistoryEntry WakeSessionEngine::makeEntry(const ActiveWakeSession& session, WakeEndReason reason,
                                                     const QDateTime& now) const {
    return WakeSessionHistoryEntry::make(session.startedAt, now, session.elapsedSeconds(now), session.mode.kindKey(),
                                         originLabel(session.origin), reason, session.policy.keepDisplayAwake,
                                         session.policy.keepSystemAwake);
}

QDateTime WakeSessionEngine::computeNextTargetDate(int hour, int minute, const QDateTime& from,
                                                   const WakeCalendar& calendar) {
    const QDate day = calendar.localDate(from);
    const QTime time(std::clamp(hour, 0, 23), std::clamp(minute, 0, 59), 0);
    const std::vector<QDateTime> candidates = calendar.instants(day, time);
    if (candidates.empty()) {
        return from.addSecs(3600);
    }
    // In the hour that repeats when the clocks go back, the second reading of the time still lies
    // ahead of anyone who asks between the two.
    for (const QDateTime& candidate : candidates) {
        if (candidate > from) {
            return candidate;
        }
    }
    return calendar.instant(day.addDays(1), time).value_or(candidates.front().addSecs(86400));
}

QString WakeSessionEngine::originLabel(const WakeSessionOrigin& origin) {
    if (const auto* preset = origin.as<WakeSessionOrigin::QuickPreset>()) {
        return QStringLiteral("Preset: ") + preset->label;
    }
    if (const auto* trigger = origin.as<WakeSessionOrigin::Trigger>()) {
        return QStringLiteral("Trigger: ") + trigger->ruleName;
    }
    if (origin.as<WakeSessionOrigin::LaunchDefault>()) {
        return QStringLiteral("Launch");
    }
    return QStringLiteral("Manual");
}

WatchedFileStatus WakeSessionEngine::defaultFileProbe(const QString& path) {
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists()) {
        return {};
    }
    const QDateTime modified = info.lastModified().toUTC();
    return WatchedFileStatus{true, static_cast<quint64>(std::max<qint64>(0, info.size())),
                             modified.isValid() ? std::optional<QDateTime>(modified) : std::nullopt};
}

}  // namespace tavigo
