#pragma once

#include <QDBusConnection>
#include <QDateTime>

namespace tavigo {

class X11SessionProbe;

// Seconds since the user's last input: from the X server when one is reachable, else from GNOME's idle
// monitor on the session bus, else from logind's idle hint on the system bus (only while the hint is
// set), else 0.
class UserIdleReader {
  public:
    UserIdleReader(X11SessionProbe& x11, QDBusConnection sessionBus, QDBusConnection systemBus);

    [[nodiscard]] double read(const QDateTime& now) const;

  private:
    [[nodiscard]] std::optional<double> logindIdleSeconds(const QDateTime& now) const;

    X11SessionProbe& x11_;
    QDBusConnection sessionBus_;
    QDBusConnection systemBus_;
};

}  // namespace tavigo
