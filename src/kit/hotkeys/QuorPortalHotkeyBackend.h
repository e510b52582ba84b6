#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusObjectPath>
#include <QObject>
#include <QVariantMap>
#include <map>

#include "kit/hotkeys/QuorHotkeyBackend.h"
#include "kit/logging/QuorAppLogger.h"

namespace tavigo {

// Global shortcuts through the desktop portal (org.freedesktop.portal.GlobalShortcuts), the only way a
// Wayland client gets them. The portal binds shortcuts to a session, asynchronously and possibly after
// asking the user, and offers no way to drop one; so every change of the set (all registrations of
// one event-loop turn together) closes the session and binds the whole remaining set in a new one.
// Shortcut ids are "quor-<id>", each with its description and its preferred trigger ("CTRL+ALT+w").
// A refusal that comes after `grab` has returned is logged under "lifecycle".
class QuorPortalHotkeyBackend final : public QObject, public QuorHotkeyBackend, protected QDBusContext {
    Q_OBJECT

  public:
    QuorPortalHotkeyBackend(QDBusConnection sessionBus, PressHandler pressed,
                            QuorAppLogger* logger = nullptr);
    ~QuorPortalHotkeyBackend() override;

    // True when the portal answers for the shortcut interface.
    [[nodiscard]] bool isAvailable() const override;
    // False only for a key without a known position; whether the desktop binds it is known later.
    bool grab(quint32 id, const QuorHotkeyDescriptor& descriptor, const QString& description) override;
    void release(quint32 id) override;

    // The trigger text of the freedesktop shortcuts format, e.g. "SHIFT+CTRL+ALT+d"; empty for a key
    // without a known position.
    [[nodiscard]] static QString triggerOf(const QuorHotkeyDescriptor& descriptor);

  private Q_SLOTS:
    void onSessionCreated(uint response, const QVariantMap& results);
    void onShortcutsBound(uint response, const QVariantMap& results);
    void onActivated(const QDBusObjectPath& session, const QString& shortcutId, qulonglong timestamp,
                     const QVariantMap& options);

  private:
    struct Shortcut {
        QString description;
        QString trigger;
    };

    void scheduleSession();
    void openSession();
    void bindShortcuts();
    void closeSession();
    QString nextToken();
    // Calls `method` with `options` plus the request's "handle_token" as its last argument, after
    // subscribing `slot` to that request's Response; a call that fails is logged and forgotten.
    void startRequest(const QString& token, const QString& method, QList<QVariant> arguments,
                      QVariantMap options, const char* slot);
    // In a Response slot: unsubscribes from the answering request; true when it is the one awaited.
    bool takeResponse(const char* slot);
    void warn(const QString& message) const;

    QDBusConnection bus_;
    PressHandler pressed_;
    QuorAppLogger* logger_;
    std::map<quint32, Shortcut> shortcuts_;
    QString session_;
    QString pendingRequest_;
    quint64 requestCount_{};
    bool sessionScheduled_{};
};

}  // namespace tavigo
