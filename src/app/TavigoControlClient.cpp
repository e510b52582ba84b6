#include "app/TavigoControlClient.h"

#include <QDBusMessage>

#include "app/TavigoBusInstance.h"
#include "app/TavigoClientTexts.h"
#include "app/TavigoCommandName.h"
#include "app/TavigoStatus.h"
#include "app/TavigoStatusText.h"
#include "core/json/JsonDocument.h"
#include "platform/dbus/DbusPeer.h"

namespace tavigo {

namespace {

TavigoClientOutcome failure(TavigoExitCode code, const QString& text) {
    return {code, {}, text + u'\n'};
}

// The reply of a Control1 method, or the outcome that ends the client.
Result<QDBusMessage, TavigoClientOutcome> callControl(const QDBusConnection& bus, const QString& method,
                                                      const QVariantList& arguments, QuorLanguage language) {
    if (!bus.isConnected()) {
        return fail(failure(TavigoExitCode::noInstance, clienttext::noSessionBus(language)));
    }
    const QString service = QLatin1StringView(TavigoBusInstance::serviceName);
    if (!isDbusPeerRunning(bus, service)) {
        return fail(failure(TavigoExitCode::noInstance, clienttext::notRunning(language)));
    }
    QDBusMessage call =
        QDBusMessage::createMethodCall(service, QLatin1StringView(TavigoBusInstance::objectPath),
                                       QStringLiteral("com.kelvane.tavigo.Control1"), method);
    call.setArguments(arguments);
    Result<QDBusMessage, QString> reply = callDbusPeer(bus, call);
    if (!reply) {
        return fail(failure(TavigoExitCode::noInstance, clienttext::noAnswer(reply.error(), language)));
    }
    if (reply->arguments().isEmpty()) {
        return fail(failure(TavigoExitCode::noInstance, clienttext::noAnswer(reply->signature(), language)));
    }
    return *reply;
}

struct StatusReply {
    QString json;
    TavigoStatus status;
};

Result<StatusReply, TavigoClientOutcome> fetchStatus(const QDBusConnection& bus, QuorLanguage language) {
    Result<QDBusMessage, TavigoClientOutcome> reply =
        callControl(bus, QStringLiteral("GetStatus"), {}, language);
    if (!reply) {
        return fail(reply.error());
    }
    const QString json = reply->arguments().constFirst().toString();
    const JsonResult<QJsonValue> document = parseJson(json.toUtf8());
    JsonResult<TavigoStatus> status =
        document ? fromJson<TavigoStatus>(*document) : JsonResult<TavigoStatus>(fail(document.error()));
    if (!status) {
        return fail(failure(TavigoExitCode::noInstance,
                            clienttext::noAnswer(status.error().description(), language)));
    }
    return StatusReply{json, std::move(status).value()};
}

}  // namespace

Result<TavigoStatus, TavigoClientOutcome> fetchTavigoStatus(const QDBusConnection& sessionBus,
                                                            QuorLanguage language) {
    Result<StatusReply, TavigoClientOutcome> reply = fetchStatus(sessionBus, language);
    if (!reply) {
        return fail(reply.error());
    }
    return std::move(reply).value().status;
}

TavigoClientOutcome queryTavigoStatus(const QDBusConnection& sessionBus, bool json, QuorLanguage language) {
    const Result<StatusReply, TavigoClientOutcome> reply = fetchStatus(sessionBus, language);
    if (!reply) {
        return reply.error();
    }
    QString text = json ? reply->json : tavigoStatusText(reply->status, language);
    if (!text.endsWith(u'\n')) {
        text += u'\n';
    }
    return {reply->status.active ? TavigoExitCode::done : TavigoExitCode::nothingRunning, text, {}};
}

TavigoClientOutcome runTavigoCommand(const QDBusConnection& sessionBus,
                                     const TavigoInvocation::RunCommand& command, QuorLanguage language) {
    if (command.needsSession) {
        const Result<StatusReply, TavigoClientOutcome> reply = fetchStatus(sessionBus, language);
        if (!reply) {
            return reply.error();
        }
        if (!reply->status.active) {
            return failure(TavigoExitCode::nothingRunning, clienttext::nothingRunning(language));
        }
    }
    const Result<QDBusMessage, TavigoClientOutcome> reply =
        callControl(sessionBus, QStringLiteral("Run"), {command.url}, language);
    if (!reply) {
        return reply.error();
    }
    if (!reply->arguments().constFirst().toBool()) {
        return failure(TavigoExitCode::refused, clienttext::commandRefused(language));
    }
    return {TavigoExitCode::done, {}, {}};
}

TavigoClientOutcome requestKeepAwakeWhile(const QDBusConnection& sessionBus,
                                          const TavigoProcessRequest& request, QuorLanguage language) {
    QVariantMap options;
    if (request.keepDisplayAwake) {
        options.insert(QStringLiteral("keepDisplayAwake"), *request.keepDisplayAwake);
    }
    const Result<QDBusMessage, TavigoClientOutcome> reply = callControl(
        sessionBus, QStringLiteral("RunWhile"), {request.processID, request.commandName, options}, language);
    if (!reply) {
        return reply.error();
    }
    if (!reply->arguments().constFirst().toBool()) {
        return failure(TavigoExitCode::refused, clienttext::processNotFollowed(request.processID, language));
    }
    return {TavigoExitCode::done, {}, {}};
}

TavigoClientOutcome followTavigoProcess(const QDBusConnection& sessionBus,
                                        const TavigoInvocation::FollowProcess& follow,
                                        QuorLanguage language) {
    const std::optional<QString> name = runningCommandName(follow.processID);
    if (!name) {
        return failure(TavigoExitCode::refused, clienttext::processNotRunning(follow.processID, language));
    }
    return requestKeepAwakeWhile(sessionBus, {follow.processID, *name, follow.keepDisplayAwake}, language);
}

}  // namespace tavigo
