#include "platform/environment/AudioPlaybackReader.h"

#include <pulse/context.h>
#include <pulse/introspect.h>
#include <pulse/mainloop.h>

#include <QDeadlineTimer>
#include <memory>

#include "platform/environment/SystemFiles.h"

namespace tavigo {

namespace {

constexpr int kServerPatienceMs = 500;

struct SinkQuery {
    bool contextSettled{};
    bool contextReady{};
    bool listed{};
    bool running{};
};

void onContextState(pa_context* context, void* userData) {
    auto* query = static_cast<SinkQuery*>(userData);
    const pa_context_state_t state = pa_context_get_state(context);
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
bool iterateUntil(pa_mainloop* loop, const QDeadlineTimer& deadline, Condition done) {
    while (!done()) {
        const qint64 remaining = deadline.remainingTime();
        if (remaining <= 0 || pa_mainloop_prepare(loop, static_cast<int>(remaining * 1000)) < 0 ||
            pa_mainloop_poll(loop) < 0 || pa_mainloop_dispatch(loop) < 0) {
            return false;
        }
    }
    return true;
}

struct ContextRelease {
    void operator()(pa_context* context) const {
        pa_context_disconnect(context);
        pa_context_unref(context);
    }
};

}  // namespace

std::optional<bool> pulseSinkRunning(const QByteArray& server) {
    const std::unique_ptr<pa_mainloop, decltype(&pa_mainloop_free)> loop(pa_mainloop_new(),
                                                                         &pa_mainloop_free);
    if (!loop) {
        return std::nullopt;
    }
    const std::unique_ptr<pa_context, ContextRelease> context(
        pa_context_new(pa_mainloop_get_api(loop.get()), "Tavigo"));
    if (!context) {
        return std::nullopt;
    }
    SinkQuery query;
    pa_context_set_state_callback(context.get(), &onContextState, &query);
    if (pa_context_connect(context.get(), server.isEmpty() ? nullptr : server.constData(),
                           PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        return std::nullopt;
    }
    const QDeadlineTimer deadline(kServerPatienceMs);
    if (!iterateUntil(loop.get(), deadline, [&query] { return query.contextSettled; }) ||
        !query.contextReady) {
        return std::nullopt;
    }
    pa_operation* listing = pa_context_get_sink_info_list(context.get(), &onSink, &query);
    if (listing == nullptr) {
        return std::nullopt;
    }
    const bool finished = iterateUntil(loop.get(), deadline, [&query] { return query.listed; });
    pa_operation_cancel(listing);
    pa_operation_unref(listing);
    return finished ? std::optional<bool>(query.running) : std::nullopt;
}

AudioPlaybackReader::AudioPlaybackReader(QString pulseServer, QString procfsRoot)
    : pulseServer_(pulseServer.toLocal8Bit()),
      asoundFolder_(std::move(procfsRoot) + QStringLiteral("/asound")) {}

bool AudioPlaybackReader::isPlaying() const {
    if (const std::optional<bool> running = pulseSinkRunning(pulseServer_)) {
        return *running;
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
