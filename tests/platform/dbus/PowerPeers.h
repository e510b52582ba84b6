#pragma once

#include <QDBusConnection>
#include <QStringList>
#include <memory>
#include <optional>

#include "DbusMockService.h"
#include "PrivateDbusDaemon.h"

namespace tavigo::testing {

// The peers the power service talks to, each on a private bus: logind (dbusmock's template, which
// hands out real inhibitor descriptors and lists them until they close) on a system bus, and on a
// session bus whichever desktop stand-ins a test adds. Stand-ins are bare dbusmock objects, which
// record every call made to them.
class PowerPeers {
  public:
    PowerPeers();
    ~PowerPeers();

    // Empty when every peer is up; else why not, for ASSERT messages.
    [[nodiscard]] QString failure() const;

    QDBusConnection systemBus() const;
    QDBusConnection sessionBus() const;
    const PrivateDbusDaemon& systemDaemon() const { return system_; }
    const PrivateDbusDaemon& sessionDaemon() const { return session_; }
    const DbusMockService& logind() const { return *logind_; }

    // The portal's Inhibit: each call returns the request .../request/t<flags>, whose Close is recorded.
    bool addPortal();
    // org.freedesktop.ScreenSaver: Inhibit returns cookie 7; UnInhibit and SimulateUserActivity are recorded.
    bool addScreenSaver();

    // logind's current inhibitors, one "what|who|why|mode" line each, sorted.
    [[nodiscard]] QStringList logindInhibitors() const;
    // Polls logindInhibitors() until it equals `expected` or five seconds have passed; returns the last.
    [[nodiscard]] QStringList waitForLogindInhibitors(const QStringList& expected) const;
    // The recorded calls of `method` on a stand-in's object, one line of "|"-joined arguments each.
    [[nodiscard]] QStringList callsOf(const QString& service, const QString& path,
                                      const QString& method) const;

  private:
    PrivateDbusDaemon system_{PrivateDbusDaemon::Kind::system};
    PrivateDbusDaemon session_{PrivateDbusDaemon::Kind::session};
    std::optional<DbusMockService> logind_;
    std::optional<DbusMockService> portal_;
    std::optional<DbusMockService> screenSaver_;
    QString systemName_;
    QString sessionName_;
    mutable QString failure_;
};

}  // namespace tavigo::testing
