#include "platform/session/ScreenLockObserver.h"

#include <unistd.h>

#include "platform/dbus/DbusPeer.h"
#include "platform/environment/DbusCalls.h"
#include "platform/session/LoginSessionPath.h"

namespace tavigo {

namespace {

const QString kLogindService = QStringLiteral("org.freedesktop.login1");
const QString kSessionInterface = QStringLiteral("org.freedesktop.login1.Session");
const QString kScreenSaverService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kScreenSaverPath = QStringLiteral("/org/freedesktop/ScreenSaver");
const QString kLockedHint = QStringLiteral("LockedHint");

}  // namespace

ScreenLockObserver::ScreenLockObserver(QDBusConnection systemBus, QDBusConnection sessionBus,
                                       const QString& sessionId, QObject* parent)
    : QObject(parent), systemBus_(std::move(systemBus)), sessionBus_(std::move(sessionBus)) {
    const std::optional<QString> sessionPath =
        systemBus_.isConnected()
            ? findLoginSessionPath(systemBus_, sessionId, static_cast<quint32>(::getpid()))
            : std::nullopt;
    if (sessionPath && watchLockedHint(*sessionPath)) {
        return;
    }
    if (watchScreenSaver()) {
        return;
    }
    if (sessionPath) {
        watchSessionLockSignals(*sessionPath);
    }
}

// Each watcher subscribes before it reads, so a change between the two is not lost.
bool ScreenLockObserver::watchLockedHint(const QString& sessionPath) {
    sessionPath_ = sessionPath;
    systemBus_.connect(kLogindService, sessionPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                       QStringLiteral("PropertiesChanged"), {kSessionInterface}, {}, this,
                       SLOT(sessionPropertiesChanged(QString, QVariantMap, QStringList)));
    const std::optional<bool> locked = readLockedHint();
    if (!locked) {
        systemBus_.disconnect(kLogindService, sessionPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                              QStringLiteral("PropertiesChanged"), {kSessionInterface}, {}, this,
                              SLOT(sessionPropertiesChanged(QString, QVariantMap, QStringList)));
        return false;
    }
    source_ = Source::lockedHint;
    locked_ = *locked;
    return true;
}

bool ScreenLockObserver::watchScreenSaver() {
    if (!isDbusPeerRunning(sessionBus_, kScreenSaverService)) {
        return false;
    }
    sessionBus_.connect(kScreenSaverService, kScreenSaverPath, kScreenSaverService,
                        QStringLiteral("ActiveChanged"), this, SLOT(screenSaverActiveChanged(bool)));
    const std::optional<QVariant> active = dbuscalls::callMethod(
        sessionBus_,
        {kScreenSaverService, kScreenSaverPath, kScreenSaverService, QStringLiteral("GetActive")});
    source_ = Source::screenSaver;
    locked_ = active && active->toBool();
    return true;
}

void ScreenLockObserver::watchSessionLockSignals(const QString& sessionPath) {
    systemBus_.connect(kLogindService, sessionPath, kSessionInterface, QStringLiteral("Lock"), this,
                       SLOT(sessionLocked()));
    systemBus_.connect(kLogindService, sessionPath, kSessionInterface, QStringLiteral("Unlock"), this,
                       SLOT(sessionUnlocked()));
    source_ = Source::sessionLockSignals;
}

std::optional<bool> ScreenLockObserver::readLockedHint() const {
    const std::optional<QVariant> value =
        dbuscalls::readProperty(systemBus_, {kLogindService, sessionPath_, kSessionInterface, kLockedHint});
    if (!value || value->typeId() != QMetaType::Bool) {
        return std::nullopt;
    }
    return value->toBool();
}

void ScreenLockObserver::sessionPropertiesChanged(const QString& interface, const QVariantMap& changed,
                                                  const QStringList& invalidated) {
    if (interface != kSessionInterface) {
        return;
    }
    if (const auto value = changed.constFind(kLockedHint); value != changed.constEnd()) {
        record(value->toBool());
    } else if (invalidated.contains(kLockedHint)) {
        if (const std::optional<bool> locked = readLockedHint()) {
            record(*locked);
        }
    }
}

void ScreenLockObserver::screenSaverActiveChanged(bool active) {
    record(active);
}

void ScreenLockObserver::sessionLocked() {
    record(true);
}

void ScreenLockObserver::sessionUnlocked() {
    record(false);
}

void ScreenLockObserver::record(bool locked) {
    if (locked == locked_) {
        return;
    }
    locked_ = locked;
    emit lockedChanged(locked);
}

}  // namespace tavigo
