// The duration texts of WakeSessionEngine, kept apart from its session logic.
#include <cmath>

#include "core/engine/WakeSessionEngine.h"

namespace tavigo {

namespace {

// Callers pass finite, sane spans; anything else (negative, NaN, centuries) is brought into range
// so the integer conversions below stay defined.
double saneSeconds(double seconds) {
    constexpr double ceiling = 1e12;
    if (!(seconds > 0)) {
        return 0;
    }
    return std::min(seconds, ceiling);
}

}  // namespace

QString WakeSessionEngine::formatCompactCountdown(double seconds) {
    const auto n = static_cast<long long>(std::ceil(saneSeconds(seconds)));
    if (n < 3600) {
        return n >= 60 ? QStringLiteral("%1m").arg(n / 60) : QStringLiteral("%1s").arg(n);
    }
    return QString::asprintf("%lld:%02lld", n / 3600, (n % 3600) / 60);
}

QString WakeSessionEngine::formatClockDuration(double seconds) {
    const auto n = static_cast<long long>(std::floor(saneSeconds(seconds)));
    if (n < 3600) {
        return QString::asprintf("%02lld:%02lld", n / 60, n % 60);
    }
    return QString::asprintf("%02lld:%02lld:%02lld", n / 3600, (n % 3600) / 60, n % 60);
}

QString WakeSessionEngine::formatHumanDuration(double seconds, bool isTurkish) {
    const double clamped = saneSeconds(seconds);
    // std::round rounds halves away from zero.
    const auto minutes = static_cast<long long>(std::round(clamped / 60.0));
    if (minutes < 1) {
        const auto wholeSeconds = static_cast<long long>(std::round(clamped));
        return isTurkish ? QStringLiteral("%1 sn").arg(wholeSeconds) : QStringLiteral("%1s").arg(wholeSeconds);
    }
    if (minutes < 60) {
        return isTurkish ? QStringLiteral("%1 dk").arg(minutes) : QStringLiteral("%1m").arg(minutes);
    }
    const long long hours = minutes / 60;
    const long long rest = minutes % 60;
    if (rest == 0) {
        return isTurkish ? QStringLiteral("%1 sa").arg(hours) : QStringLiteral("%1h").arg(hours);
    }
    return isTurkish ? QStringLiteral("%1 sa %2 dk").arg(hours).arg(rest)
                     : QStringLiteral("%1h %2m").arg(hours).arg(rest);
}

}  // namespace tavigo
