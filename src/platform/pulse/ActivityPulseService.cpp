#include "platform/pulse/ActivityPulseService.h"

#include <algorithm>
#include <chrono>

#include "platform/x11/X11Display.h"

namespace tavigo {

namespace {

const QString kPulseName = QStringLiteral("Tavigo idle activity pulse");
const QString kFallbackPulseName = QStringLiteral("Tavigo idle activity pulse (fallback)");
constexpr std::chrono::milliseconds kNudgePause{25};

}  // namespace

ActivityPulseService::ActivityPulseService(UserActivityDeclarer& declarer, QuorPermissionCenter permissions,
                                           QString x11Display, QuorAppLogger* logger)
    : declarer_(declarer),
      permissions_(std::move(permissions)),
      x11Display_(std::move(x11Display)),
      logger_(logger) {}

bool ActivityPulseService::pulseIfNeeded(ActivityPulseMode mode, double userIdleSeconds,
                                         double idleThresholdSeconds, double intervalSeconds,
                                         const QDateTime& now) {
    if (mode == ActivityPulseMode::off || userIdleSeconds < std::max(idleThresholdSeconds, kMinimumSeconds) ||
        !claimPulse(intervalSeconds, now)) {
        return false;
    }
    const bool pulsed = pulse(mode);
    if (!pulsed && logger_ != nullptr) {
        logger_->debug(QStringLiteral("Activity pulse failed (%1)").arg(enumToString(mode)),
                       QStringLiteral("power"));
    }
    return pulsed;
}

bool ActivityPulseService::pulse(ActivityPulseMode mode) {
    if (mode == ActivityPulseMode::microCursorJiggle) {
        if (permissions_.isAccessibilityGranted(false)) {
            return nudgePointer();
        }
        return declarer_.declareUserActivity(kFallbackPulseName);
    }
    return declarer_.declareUserActivity(kPulseName);
}

void ActivityPulseService::resetTimer() {
    const std::lock_guard lock(mutex_);
    lastPulseDate_.reset();
}

bool ActivityPulseService::claimPulse(double intervalSeconds, const QDateTime& now) {
    const std::lock_guard lock(mutex_);
    const double interval = std::max(intervalSeconds, kMinimumSeconds);
    if (lastPulseDate_ && static_cast<double>(lastPulseDate_->msecsTo(now)) / 1000.0 < interval) {
        return false;
    }
    lastPulseDate_ = now;
    return true;
}

bool ActivityPulseService::nudgePointer() const {
    const std::optional<X11Display> display = X11Display::open(x11Display_);
    return display && display->nudgePointer(kNudgePause);
}

}  // namespace tavigo
