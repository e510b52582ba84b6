#include "platform/environment/AudioPlaybackReader.h"

#include <QDeadlineTimer>
#include <memory>

#include "platform/environment/PulseClientLibrary.h"
#include "platform/environment/SystemFiles.h"

namespace tavigo {

namespace {

constexpr int kServerPatienceMs = 500;

struct SinkQuery {
    const PulseClientLibrary* client{};
    bool contextSettled{};
    bool contextReady{};
    bool listed{};
    bool running{};
};

void onContextState(pa_context* context, void* userData) {
    auto* query = static_cast<SinkQuery*>(userData);
    const pa_context_state_t state = query->client->contextGetState(context);
    query->contextReady = state == PA_CONTEXT_READY;
    query->contextSettled = query->contextReady || !PA_CONTEXT_IS_GOOD(state);
}

void onSink(pa_context*, const pa_sink_info* sink, int endOfList, void* userData) {
    auto* query = static_cast<SinkQuery*>(userData);
    if (endOfList != 0) {
        query->listed = true;
    } else if (sink != nullptr && sink->state == PA_SINK_RUNNING) {
        query->running = true;
    }
}

// Runs the main loop until `done` holds or the deadline passes; false on timeout or a loop failure.
template <class Condition>
bool iterateUntil(const PulseClientLibrary& client, pa_mainloop* loop, const QDeadlineTimer& deadline,
                  Condition done) {
    while (!done()) {
        const qint64 remaining = deadline.remainingTime();
        if (remaining <= 0 || client.mainloopPrepare(loop, static_cast<int>(remaining * 1000)) < 0 ||
            client.mainloopPoll(loop) < 0 || client.mainloopDispatch(loop) < 0) {
            return false;
        }
    }
    return true;
}

struct MainloopRelease {
    const PulseClientLibrary* client;
    void operator()(pa_mainloop* loop) const { client->mainloopFree(loop); }
};

struct ContextRelease {
    const PulseClientLibrary* client;
    void operator()(pa_context* context) const {
        client->contextDisconnect(context);
        client->contextUnref(context);
    }
};

}  // namespace

std::optional<bool> pulseSinkRunning(const PulseClientLibrary& client, const QByteArray& server) {
    const std::unique_ptr<pa_mainloop, MainloopRelease> loop(client.mainloopNew(), MainloopRelease{&client});
    if (!loop) {
        return std::nullopt;
    }
    const std::unique_ptr<pa_context, ContextRelease> context(
        client.contextNew(client.mainloopGetApi(loop.get()), "Tavigo"), ContextRelease{&client});
    if (!context) {
        return std::nullopt;
    }
    SinkQuery query{.client = &client};
    client.contextSetStateCallback(context.get(), &onContextState, &query);
    if (client.contextConnect(context.get(), server.isEmpty() ? nullptr : server.constData(),
                              PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        return std::nullopt;
    }
    const QDeadlineTimer deadline(kServerPatienceMs);
    if (!iterateUntil(client, loop.get(), deadline, [&query] { return query.contextSettled; }) ||
        !query.contextReady) {
        return std::nullopt;
    }
    pa_operation* listing = client.contextGetSinkInfoList(context.get(), &onSink, &query);
    if (listing == nullptr) {
        return std::nullopt;
    }
    const bool finished = iterateUntil(client, loop.get(), deadline, [&query] { return query.listed; });
    client.operationCancel(listing);
    client.operationUnref(listing);
    return finished ? std::optional<bool>(query.running) : std::nullopt;
}

AudioPlaybackReader::AudioPlaybackReader(QString pulseServer, QString procfsRoot, QuorAppLogger* logger)
    : pulseServer_(pulseServer.toLocal8Bit()),
      asoundFolder_(std::move(procfsRoot) + QStringLiteral("/asound")),
      logger_(logger) {}

bool AudioPlaybackReader::isPlaying() const {
    if (const PulseClientLibrary* client = pulseClientLibrary(logger_)) {
        if (const std::optional<bool> running = pulseSinkRunning(*client, pulseServer_)) {
            return *running;
        }
    }
    return alsaPlaybackRunning();
}

bool AudioPlaybackReader::alsaPlaybackRunning() const {
    for (const QString& card : systemfiles::folderEntries(asoundFolder_)) {
        if (!card.startsWith(QLatin1String("card"))) {
            continue;
        }
        const QString cardFolder = asoundFolder_ + u'/' + card;
        for (const QString& device : systemfiles::folderEntries(cardFolder)) {
            if (!device.startsWith(QLatin1String("pcm")) || !device.endsWith(u'p')) {
                continue;
            }
            const QString deviceFolder = cardFolder + u'/' + device;
            for (const QString& substream : systemfiles::folderEntries(deviceFolder)) {
                const std::optional<QByteArray> status =
                    systemfiles::readFile(deviceFolder + u'/' + substream + QStringLiteral("/status"), 4096);
                if (substream.startsWith(QLatin1String("sub")) && status &&
                    status->contains("state: RUNNING")) {
                    return true;
                }
            }
        }
    }
    return false;
}

}  // namespace tavigo
