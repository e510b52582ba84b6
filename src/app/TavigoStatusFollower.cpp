#include "app/TavigoStatusFollower.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

#include "app/TavigoBusInstance.h"
#include "app/TavigoClientTexts.h"
#include "core/json/JsonDocument.h"
#include "platform/dbus/DbusPeer.h"

namespace tavigo {

namespace {

constexpr auto kControlInterface = "com.kelvane.tavigo.Control1";

std::optional<TavigoStatus> readStatus(const QString& json) {
    const JsonResult<QJsonValue> document = parseJson(json.toUtf8());
    if (!document) {
        return std::nullopt;
    }
    JsonResult<TavigoStatus> status = fromJson<TavigoStatus>(*document);
    return status ? std::optional<TavigoStatus>(std::move(status).value()) : std::nullopt;
}

}  // namespace

TavigoStatusFollower::TavigoStatusFollower(QDBusConnection sessionBus, TavigoStatusFormat format,
                                           QuorLanguage language, Writer write, QObject* parent)
    : QObject(parent),
      bus_(std::move(sessionBus)),
      format_(format),
      language_(language),
      write_(std::move(write)),
      instanceWatcher_(QLatin1StringView(TavigoBusInstance::serviceName), bus_,
                       QDBusServiceWatcher::WatchForUnregistration) {
    countdown_.setSingleShot(true);
    countdown_.setTimerType(Qt::PreciseTimer);
    connect(&countdown_, &QTimer::timeout, this, [this] {
        writeIfChanged();
        planCountdown();
    });
    connect(&instanceWatcher_, &QDBusServiceWatcher::serviceUnregistered, this,
            &TavigoStatusFollower::instanceGone);
}

std::optional<TavigoClientOutcome> TavigoStatusFollower::start() {
    if (!bus_.isConnected()) {
        return TavigoClientOutcome{
            TavigoExitCode::noInstance, {}, clienttext::noSessionBus(language_) + u'\n'};
    }
    const QString service = QLatin1StringView(TavigoBusInstance::serviceName);
    const QString path = QLatin1StringView(TavigoBusInstance::objectPath);
    bus_.connect(service, path, QLatin1StringView(kControlInterface), QStringLiteral("StatusChanged"), this,
                 SLOT(statusChanged(QString)));
    if (!isDbusPeerRunning(bus_, service)) {
        return TavigoClientOutcome{TavigoExitCode::noInstance, {}, clienttext::notRunning(language_) + u'\n'};
    }
    // Asked without blocking, so the answer takes its place among the signals in the order the
    // instance sent them: a change announced just before it is never written after it.
    const QDBusMessage call = QDBusMessage::createMethodCall(
        service, path, QLatin1StringView(kControlInterface), QStringLiteral("GetStatus"));
    auto* answer = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
    connect(answer, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* watcher) {
        watcher->deleteLater();
        const QDBusPendingReply<QString> reply = *watcher;
        const std::optional<TavigoStatus> status = reply.isValid() ? readStatus(reply.value()) : std::nullopt;
        if (!status) {
            emit instanceGone();
            return;
        }
        show(*status);
    });
    return std::nullopt;
}

void TavigoStatusFollower::statusChanged(const QString& json) {
    if (const std::optional<TavigoStatus> status = readStatus(json)) {
        show(*status);
    }
}

void TavigoStatusFollower::show(const TavigoStatus& status) {
    status_ = status;
    writeIfChanged();
    planCountdown();
}

void TavigoStatusFollower::writeIfChanged() {
    const QString line =
        formatTavigoStatusLine(*status_, QDateTime::currentDateTimeUtc(), format_, language_);
    if (line != lastLine_) {
        lastLine_ = line;
        write_(line);
    }
}

// Wakes just after the next whole second of the time left, when a countdown rounded up to whole
// seconds moves; nothing is planned without a planned end or once it has passed (the instance then
// ends the session and says so).
void TavigoStatusFollower::planCountdown() {
    countdown_.stop();
    if (!status_->active || !status_->endsAt) {
        return;
    }
    const qint64 left = QDateTime::currentDateTimeUtc().msecsTo(*status_->endsAt);
    if (left <= 0) {
        return;
    }
    const qint64 toNextSecond = left % 1000 == 0 ? 1000 : left % 1000;
    countdown_.start(static_cast<int>(toNextSecond) + 1);
}

}  // namespace tavigo
