#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

#include "controller/seams/WakeNotifier.h"

namespace tavigo {

// Desktop notifications through org.freedesktop.Notifications on the session bus, as app "Tavigo"
// with the desktop entry "com.kelvane.tavigo". Nothing waits: the server's capabilities are asked
// once, asynchronously, before the first notification; bodies are escaped when the server reads
// markup, so a rule, app or file name can never be taken for markup. Errors are ignored.
class FreedesktopNotifier final : public WakeNotifier {
  public:
    static inline const QString service = QStringLiteral("org.freedesktop.Notifications");
    static inline const QString path = QStringLiteral("/org/freedesktop/Notifications");

    explicit FreedesktopNotifier(QDBusConnection sessionBus);

    void post(const QString& title, const QString& body) override;

    // The text with the three characters that the notification markup gives meaning escaped.
    [[nodiscard]] static QString escapedForMarkup(const QString& text);

  private:
    void askCapabilities();
    void flush();
    void send(const QString& title, const QString& body) const;

    QDBusConnection bus_;
    // Known once the server answered GetCapabilities; asked again after a failed answer.
    std::optional<bool> readsMarkup_;
    bool asking_{};
    std::vector<std::pair<QString, QString>> waiting_;
    // Context of the pending replies: they are dropped with the notifier.
    QObject replies_;
};

}  // namespace tavigo
