#pragma once

#include <QDBusConnection>
#include <QVariantList>

#include "platform/power/DesktopInhibitor.h"

namespace tavigo {

// Where a cookie-style inhibitor lives and how it is spoken to: Inhibit returns a 32-bit cookie that
// the matching uninhibit method takes back.
struct CookieInhibitorPeer {
    QString service;
    QString path;
    QString interface;
    QString uninhibitMethod;
    // Inhibit's arguments for an application name and a reason.
    QVariantList (*inhibitArguments)(const QString& who, const QString& why){};

    // org.freedesktop.ScreenSaver (GNOME, KDE, Cinnamon): blocks idle blanking and locking.
    [[nodiscard]] static CookieInhibitorPeer freedesktopScreenSaver();
    [[nodiscard]] static CookieInhibitorPeer xfceScreenSaver();
    [[nodiscard]] static CookieInhibitorPeer mateScreenSaver();
    // org.freedesktop.PowerManagement (KDE, Xfce): blocks idle suspend.
    [[nodiscard]] static CookieInhibitorPeer freedesktopPowerManagement();
    // org.gnome.SessionManager with the suspend flag: GNOME's own idle suspend ignores logind's locks.
    [[nodiscard]] static CookieInhibitorPeer gnomeSessionSuspend();
};

class CookieInhibitor final : public DesktopInhibitor {
  public:
    CookieInhibitor(QDBusConnection sessionBus, CookieInhibitorPeer peer);

    [[nodiscard]] QString peerName() const override;
    [[nodiscard]] bool isAvailable() const override;
    [[nodiscard]] Result<DesktopInhibition, QString> inhibit(const QString& who,
                                                             const QString& why) const override;

  private:
    QDBusConnection sessionBus_;
    CookieInhibitorPeer peer_;
};

}  // namespace tavigo
