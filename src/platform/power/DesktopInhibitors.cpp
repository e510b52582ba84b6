#include "platform/power/DesktopInhibitors.h"

#include "platform/power/CookieInhibitor.h"
#include "platform/power/PortalInhibitor.h"

namespace tavigo {

namespace {

DesktopInhibitorList portalThenCookies(const QDBusConnection& sessionBus, uint portalFlags,
                                       std::initializer_list<CookieInhibitorPeer> peers) {
    DesktopInhibitorList inhibitors;
    inhibitors.push_back(std::make_unique<PortalInhibitor>(sessionBus, portalFlags));
    for (const CookieInhibitorPeer& peer : peers) {
        inhibitors.push_back(std::make_unique<CookieInhibitor>(sessionBus, peer));
    }
    return inhibitors;
}

}  // namespace

DesktopInhibitorList desktopIdleInhibitors(const QDBusConnection& sessionBus) {
    return portalThenCookies(
        sessionBus, PortalInhibitor::kIdle,
        {CookieInhibitorPeer::freedesktopScreenSaver(), CookieInhibitorPeer::xfceScreenSaver(),
         CookieInhibitorPeer::mateScreenSaver()});
}

DesktopInhibitorList desktopSuspendInhibitors(const QDBusConnection& sessionBus) {
    return portalThenCookies(
        sessionBus, PortalInhibitor::kSuspend,
        {CookieInhibitorPeer::freedesktopPowerManagement(), CookieInhibitorPeer::gnomeSessionSuspend()});
}

std::optional<DesktopInhibition> inhibitWithFirst(const DesktopInhibitorList& inhibitors, const QString& who,
                                                  const QString& why, QuorAppLogger* logger) {
    for (const std::unique_ptr<DesktopInhibitor>& inhibitor : inhibitors) {
        if (!inhibitor->isAvailable()) {
            continue;
        }
        Result<DesktopInhibition, QString> inhibition = inhibitor->inhibit(who, why);
        if (inhibition) {
            return std::move(inhibition).value();
        }
        if (logger != nullptr) {
            logger->warn(inhibitor->peerName() + QStringLiteral(" refused to inhibit: ") + inhibition.error(),
                         QStringLiteral("power"));
        }
    }
    return std::nullopt;
}

}  // namespace tavigo
