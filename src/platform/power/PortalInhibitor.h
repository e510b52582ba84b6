#pragma once

#include <QDBusConnection>

#include "platform/power/DesktopInhibitor.h"

namespace tavigo {

// The desktop portal's Inhibit, which every portal backend (GNOME, KDE, wlroots, ...) maps to its
// desktop's own inhibitor. `flags` is the portal's bit set: 4 suspend, 8 idle.
class PortalInhibitor final : public DesktopInhibitor {
  public:
    static constexpr uint kSuspend = 4;
    static constexpr uint kIdle = 8;

    PortalInhibitor(QDBusConnection sessionBus, uint flags);

    [[nodiscard]] QString peerName() const override;
    [[nodiscard]] bool isAvailable() const override;
    // The portal identifies the app by itself, so `who` is not sent.
    [[nodiscard]] Result<DesktopInhibition, QString> inhibit(const QString& who,
                                                             const QString& why) const override;

  private:
    QDBusConnection sessionBus_;
    uint flags_;
};

}  // namespace tavigo
