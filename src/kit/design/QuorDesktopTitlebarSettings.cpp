#include "kit/design/QuorDesktopTitlebarSettings.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <optional>

namespace tavigo {

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString wmGroup = QStringLiteral("org.gnome.desktop.wm.preferences");
const QString buttonLayoutKey = QStringLiteral("button-layout");
const QString doubleClickKey = QStringLiteral("action-double-click-titlebar");
// Version 2 of the interface answers with the value; the older Read wraps it in one more variant.
const QString readOneMethod = QStringLiteral("ReadOne");
const QString readMethod = QStringLiteral("Read");

// The text inside however many variants; none when the value is not text.
std::optional<QString> unwrappedText(QVariant value) {
    while (value.userType() == qMetaTypeId<QDBusVariant>()) {
        value = value.value<QDBusVariant>().variant();
    }
    if (value.userType() != QMetaType::QString) {
        return std::nullopt;
    }
    return value.toString();
}

}  // namespace

QuorDesktopTitlebarSettings::QuorDesktopTitlebarSettings(QDBusConnection sessionBus, QObject* parent)
    : QObject(parent), bus_(std::move(sessionBus)) {
    if (!bus_.isConnected()) {
        return;
    }
    bus_.connect(portalService, portalPath, settingsInterface, QStringLiteral("SettingChanged"), this,
                 SLOT(onSettingChanged(QDBusMessage)));
    read(buttonLayoutKey, readOneMethod);
    read(doubleClickKey, readOneMethod);
}

void QuorDesktopTitlebarSettings::read(const QString& key, const QString& method) {
    QDBusMessage call = QDBusMessage::createMethodCall(portalService, portalPath, settingsInterface, method);
    call << wmGroup << key;
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, key, method](QDBusPendingCallWatcher* done) {
                done->deleteLater();
                const QDBusPendingReply<QDBusVariant> reply = *done;
                if (!reply.isError()) {
                    apply(key, unwrappedText(reply.argumentAt(0)));
                } else if (method == readOneMethod && reply.error().type() == QDBusError::UnknownMethod) {
                    read(key, readMethod);
                }
            });
}

void QuorDesktopTitlebarSettings::onSettingChanged(const QDBusMessage& message) {
    const QVariantList arguments = message.arguments();
    if (arguments.size() == 3 && arguments[0].toString() == wmGroup) {
        apply(arguments[1].toString(), unwrappedText(arguments[2]));
    }
}

void QuorDesktopTitlebarSettings::apply(const QString& key, const std::optional<QString>& value) {
    if (!value) {
        return;
    }
    QuorTitlebarPreferences changed = preferences_;
    if (key == buttonLayoutKey) {
        changed.buttonLayout = QuorWindowButtonLayout::fromGnomeButtonLayout(*value);
    } else if (key == doubleClickKey) {
        changed.doubleClickAction = quorTitlebarDoubleClickAction(*value);
    } else {
        return;
    }
    if (changed != preferences_) {
        preferences_ = changed;
        emit preferencesChanged(preferences_);
    }
}

}  // namespace tavigo
