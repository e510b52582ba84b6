#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <optional>

namespace tavigo {

// Whether the user's screen is locked, read once at construction and reported once per change on the
// thread that built the observer. The first source that answers is used for the observer's life:
// the login session's LockedHint (logind, on `systemBus`), else the desktop's
// org.freedesktop.ScreenSaver (on `sessionBus`), else the login session's Lock and Unlock requests.
// With none of them the screen counts as unlocked and never changes.
class ScreenLockObserver final : public QObject {
    Q_OBJECT

  public:
    enum class Source { none, lockedHint, screenSaver, sessionLockSignals };

    // `sessionId` is the login session to watch (XDG_SESSION_ID); empty means the session logind
    // files this process under.
    ScreenLockObserver(QDBusConnection systemBus, QDBusConnection sessionBus, const QString& sessionId,
                       QObject* parent = nullptr);

    [[nodiscard]] bool isLocked() const { return locked_; }
    [[nodiscard]] Source source() const { return source_; }

  signals:
    void lockedChanged(bool locked);

  private Q_SLOTS:
    void sessionPropertiesChanged(const QString& interface, const QVariantMap& changed,
                                  const QStringList& invalidated);
    void screenSaverActiveChanged(bool active);
    void sessionLocked();
    void sessionUnlocked();

  private:
    bool watchLockedHint(const QString& sessionPath);
    bool watchScreenSaver();
    void watchSessionLockSignals(const QString& sessionPath);
    [[nodiscard]] std::optional<bool> readLockedHint() const;
    void record(bool locked);

    QDBusConnection systemBus_;
    QDBusConnection sessionBus_;
    QString sessionPath_;
    Source source_{Source::none};
    bool locked_{};
};

}  // namespace tavigo
