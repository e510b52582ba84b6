#pragma once

#include <pulse/context.h>
#include <pulse/introspect.h>
#include <pulse/mainloop.h>

namespace tavigo {

class QuorAppLogger;

// The sound server's client functions the audio reader calls. They come from libpulse, opened on the
// first audio sample rather than linked, so that starting the app never loads the sound chain.
struct PulseClientLibrary {
    decltype(&pa_mainloop_new) mainloopNew{};
    decltype(&pa_mainloop_free) mainloopFree{};
    decltype(&pa_mainloop_get_api) mainloopGetApi{};
    decltype(&pa_mainloop_prepare) mainloopPrepare{};
    decltype(&pa_mainloop_poll) mainloopPoll{};
    decltype(&pa_mainloop_dispatch) mainloopDispatch{};
    decltype(&pa_context_new) contextNew{};
    decltype(&pa_context_set_state_callback) contextSetStateCallback{};
    decltype(&pa_context_connect) contextConnect{};
    decltype(&pa_context_get_state) contextGetState{};
    decltype(&pa_context_get_sink_info_list) contextGetSinkInfoList{};
    decltype(&pa_context_disconnect) contextDisconnect{};
    decltype(&pa_context_unref) contextUnref{};
    decltype(&pa_operation_cancel) operationCancel{};
    decltype(&pa_operation_unref) operationUnref{};
};

// The client functions, loaded by the first call of the process; null when libpulse or one of its
// functions is missing, which that first call logs (when given a logger).
const PulseClientLibrary* pulseClientLibrary(QuorAppLogger* logger);

}  // namespace tavigo
