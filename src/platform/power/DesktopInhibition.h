#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <optional>

namespace tavigo {

// An inhibition the desktop holds on our behalf (a portal request or a cookie), owned as the call
// that ends it. Destroying it makes that call (a peer that is gone or hung is given up on after a short
// wait); if the app dies first, the desktop drops the inhibition when our bus connection closes.
class DesktopInhibition {
  public:
    DesktopInhibition(QDBusConnection bus, QDBusMessage release);

    DesktopInhibition(DesktopInhibition&& other) noexcept;
    DesktopInhibition& operator=(DesktopInhibition&& other) noexcept;
    DesktopInhibition(const DesktopInhibition&) = delete;
    DesktopInhibition& operator=(const DesktopInhibition&) = delete;
    ~DesktopInhibition();

  private:
    void release();

    QDBusConnection bus_;
    std::optional<QDBusMessage> release_;
};

}  // namespace tavigo
