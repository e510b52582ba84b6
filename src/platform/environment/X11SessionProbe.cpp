#include "platform/environment/X11SessionProbe.h"

#include <xcb/screensaver.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace tavigo {

namespace {

template <class Reply>
using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

// Takes a reply and drops its error at once: errors left unclaimed would pile up in the event queue,
// which nothing here reads.
template <class Reply, class Cookie>
ReplyPointer<Reply> replyTo(xcb_connection_t* connection,
                            Reply* (*receive)(xcb_connection_t*, Cookie, xcb_generic_error_t**),
                            Cookie cookie) {
    xcb_generic_error_t* error = nullptr;
    Reply* reply = receive(connection, cookie, &error);
    std::free(error);
    return ReplyPointer<Reply>(reply, &std::free);
}

xcb_atom_t internAtom(xcb_connection_t* connection, const char* name) {
    const auto reply = replyTo(connection, &xcb_intern_atom_reply,
                               xcb_intern_atom(connection, 1, static_cast<uint16_t>(qstrlen(name)), name));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The first 32-bit item of a window property of the given type, when it is set.
std::optional<uint32_t> cardinalProperty(xcb_connection_t* connection, xcb_window_t window,
                                         xcb_atom_t property, xcb_atom_t type) {
    if (property == XCB_ATOM_NONE) {
        return std::nullopt;
    }
    const auto reply = replyTo(connection, &xcb_get_property_reply,
                               xcb_get_property(connection, 0, window, property, type, 0, 1));
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4) {
        return std::nullopt;
    }
    return *static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
}

}  // namespace

X11SessionProbe::X11SessionProbe(QString displayName) : displayName_(displayName.toLocal8Bit()) {}

X11SessionProbe::~X11SessionProbe() {
    disconnect();
}

void X11SessionProbe::disconnect() {
    if (connection_ != nullptr) {
        xcb_disconnect(connection_);
        connection_ = nullptr;
    }
}

xcb_connection_t* X11SessionProbe::connection() {
    if (connection_ != nullptr && xcb_connection_has_error(connection_) == 0) {
        return connection_;
    }
    disconnect();
    if (displayName_.isEmpty()) {
        return nullptr;
    }
    connection_ = xcb_connect(displayName_.constData(), &screenNumber_);
    if (xcb_connection_has_error(connection_) != 0) {
        disconnect();
        return nullptr;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection_));
    for (int index = 0; index < screenNumber_ && screens.rem > 0; ++index) {
        xcb_screen_next(&screens);
    }
    rootWindow_ = screens.rem > 0 ? screens.data->root : xcb_window_t{XCB_WINDOW_NONE};
    activeWindowAtom_ = internAtom(connection_, "_NET_ACTIVE_WINDOW");
    pidAtom_ = internAtom(connection_, "_NET_WM_PID");
    // A request of a missing extension would close the connection.
    const xcb_query_extension_reply_t* screenSaver = xcb_get_extension_data(connection_, &xcb_screensaver_id);
    hasScreenSaver_ = screenSaver != nullptr && screenSaver->present != 0;
    return connection_;
}

std::optional<double> X11SessionProbe::idleSeconds() {
    xcb_connection_t* server = connection();
    if (server == nullptr || rootWindow_ == XCB_WINDOW_NONE || !hasScreenSaver_) {
        return std::nullopt;
    }
    const auto reply =
        replyTo(server, &xcb_screensaver_query_info_reply, xcb_screensaver_query_info(server, rootWindow_));
    if (!reply) {
        return std::nullopt;
    }
    return double(reply->ms_since_user_input) / 1000.0;
}

std::optional<qint32> X11SessionProbe::activeWindowPid() {
    xcb_connection_t* server = connection();
    if (server == nullptr || rootWindow_ == XCB_WINDOW_NONE) {
        return std::nullopt;
    }
    const std::optional<uint32_t> window =
        cardinalProperty(server, rootWindow_, activeWindowAtom_, XCB_ATOM_WINDOW);
    if (!window || *window == XCB_WINDOW_NONE) {
        return std::nullopt;
    }
    const std::optional<uint32_t> pid = cardinalProperty(server, *window, pidAtom_, XCB_ATOM_CARDINAL);
    if (!pid || *pid == 0) {
        return std::nullopt;
    }
    return static_cast<qint32>(*pid);
}

}  // namespace tavigo
