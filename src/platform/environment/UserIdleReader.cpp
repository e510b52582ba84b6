#include "platform/environment/UserIdleReader.h"

#include <cmath>

#include "platform/environment/DbusCalls.h"
#include "platform/environment/X11SessionProbe.h"

namespace tavigo {

namespace {

const dbuscalls::MemberAddress kMutterIdleTime{
    QStringLiteral("org.gnome.Mutter.IdleMonitor"), QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core"),
    QStringLiteral("org.gnome.Mutter.IdleMonitor"), QStringLiteral("GetIdletime")};

dbuscalls::MemberAddress logindProperty(const QString& name) {
    return {QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
            QStringLiteral("org.freedesktop.login1.Manager"), name};
}

std::optional<double> mutterIdleSeconds(const QDBusConnection& sessionBus) {
    const std::optional<QVariant> milliseconds = dbuscalls::callMethod(sessionBus, kMutterIdleTime);
    if (!milliseconds || milliseconds->userType() != QMetaType::ULongLong) {
        return std::nullopt;
    }
    return double(milliseconds->toULongLong()) / 1000.0;
}

double validSeconds(double seconds) {
    return std::isfinite(seconds) && seconds > 0.0 ? seconds : 0.0;
}

}  // namespace

UserIdleReader::UserIdleReader(X11SessionProbe& x11, QDBusConnection sessionBus, QDBusConnection systemBus)
    : x11_(x11), sessionBus_(std::move(sessionBus)), systemBus_(std::move(systemBus)) {}

std::optional<double> UserIdleReader::logindIdleSeconds(const QDateTime& now) const {
    const std::optional<QVariant> hint =
        dbuscalls::readProperty(systemBus_, logindProperty(QStringLiteral("IdleHint")));
    if (!hint || !hint->toBool()) {
        return std::nullopt;
    }
    const std::optional<QVariant> since =
        dbuscalls::readProperty(systemBus_, logindProperty(QStringLiteral("IdleSinceHint")));
    if (!since || since->toULongLong() == 0) {
        return std::nullopt;
    }
    // The hint is wall-clock time in microseconds.
    return double(now.toMSecsSinceEpoch()) / 1000.0 - double(since->toULongLong()) / 1e6;
}

double UserIdleReader::read(const QDateTime& now) const {
    if (const std::optional<double> seconds = x11_.idleSeconds()) {
        return validSeconds(*seconds);
    }
    if (const std::optional<double> seconds = mutterIdleSeconds(sessionBus_)) {
        return validSeconds(*seconds);
    }
    return validSeconds(logindIdleSeconds(now).value_or(0.0));
}

}  // namespace tavigo
