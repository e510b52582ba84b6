#include "controller/linux/FreedesktopNotifier.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

namespace tavigo {

FreedesktopNotifier::FreedesktopNotifier(QDBusConnection sessionBus) : bus_(std::move(sessionBus)) {}

void FreedesktopNotifier::post(const QString& title, const QString& body) {
    if (readsMarkup_) {
        send(title, body);
        return;
    }
    waiting_.emplace_back(title, body);
    askCapabilities();
}

QString FreedesktopNotifier::escapedForMarkup(const QString& text) {
    QString escaped;
    escaped.reserve(text.size());
    for (QChar c : text) {
        if (c == u'&') {
            escaped += QStringLiteral("&amp;");
        } else if (c == u'<') {
            escaped += QStringLiteral("&lt;");
        } else if (c == u'>') {
            escaped += QStringLiteral("&gt;");
        } else {
            escaped += c;
        }
    }
    return escaped;
}

void FreedesktopNotifier::askCapabilities() {
    if (asking_) {
        return;
    }
    asking_ = true;
    const QDBusMessage call =
        QDBusMessage::createMethodCall(service, path, service, QStringLiteral("GetCapabilities"));
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call), &replies_);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, &replies_,
                     [this](QDBusPendingCallWatcher* done) {
                         done->deleteLater();
                         asking_ = false;
                         const QDBusPendingReply<QStringList> reply = *done;
                         if (reply.isError()) {
                             // No server now: what is waiting is dropped, the next notification asks again.
                             waiting_.clear();
                             return;
                         }
                         readsMarkup_ = reply.value().contains(QStringLiteral("body-markup"));
                         flush();
                     });
}

void FreedesktopNotifier::flush() {
    for (const auto& [title, body] : std::exchange(waiting_, {})) {
        send(title, body);
    }
}

void FreedesktopNotifier::send(const QString& title, const QString& body) const {
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, service, QStringLiteral("Notify"));
    const QVariantMap hints{{QStringLiteral("desktop-entry"), QStringLiteral("com.kelvane.tavigo")}};
    call << QStringLiteral("Tavigo") << 0u << QString() << title
         << (readsMarkup_.value_or(false) ? escapedForMarkup(body) : body) << QStringList() << hints << -1;
    bus_.asyncCall(call);
}

}  // namespace tavigo
