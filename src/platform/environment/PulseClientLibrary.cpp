#include "platform/environment/PulseClientLibrary.h"

#include <optional>

#include "kit/logging/QuorAppLogger.h"
#include "platform/library/SharedLibrary.h"

namespace tavigo {

namespace {

std::optional<PulseClientLibrary> loadPulseClient(QuorAppLogger* logger) {
    SharedLibrary library("libpulse.so.0");
    PulseClientLibrary client;
    const bool complete = library.resolve("pa_mainloop_new", client.mainloopNew) &&
                          library.resolve("pa_mainloop_free", client.mainloopFree) &&
                          library.resolve("pa_mainloop_get_api", client.mainloopGetApi) &&
                          library.resolve("pa_mainloop_prepare", client.mainloopPrepare) &&
                          library.resolve("pa_mainloop_poll", client.mainloopPoll) &&
                          library.resolve("pa_mainloop_dispatch", client.mainloopDispatch) &&
                          library.resolve("pa_context_new", client.contextNew) &&
                          library.resolve("pa_context_set_state_callback", client.contextSetStateCallback) &&
                          library.resolve("pa_context_connect", client.contextConnect) &&
                          library.resolve("pa_context_get_state", client.contextGetState) &&
                          library.resolve("pa_context_get_sink_info_list", client.contextGetSinkInfoList) &&
                          library.resolve("pa_context_disconnect", client.contextDisconnect) &&
                          library.resolve("pa_context_unref", client.contextUnref) &&
                          library.resolve("pa_operation_cancel", client.operationCancel) &&
                          library.resolve("pa_operation_unref", client.operationUnref);
    if (complete) {
        return client;
    }
    if (logger != nullptr) {
        logger->warn(QStringLiteral("The sound server cannot be asked whether sound plays (%1); "
                                    "playing sound is read from ALSA only")
                         .arg(library.failure()),
                     QStringLiteral("environment"));
    }
    return std::nullopt;
}

}  // namespace

const PulseClientLibrary* pulseClientLibrary(QuorAppLogger* logger) {
    static const std::optional<PulseClientLibrary> client = loadPulseClient(logger);
    return client ? &*client : nullptr;
}

}  // namespace tavigo
