#include "platform/x11/X11Display.h"

#include <xcb/dpms.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <cstring>
#include <thread>
#include <utility>

#include "platform/x11/XcbReply.h"

namespace tavigo {

namespace {

bool succeeded(xcb_connection_t* connection, xcb_void_cookie_t cookie) {
    return XcbReply<xcb_generic_error_t>(xcb_request_check(connection, cookie)) == nullptr;
}

}  // namespace

std::optional<X11Display> X11Display::open(const QString& name) {
    if (name.isEmpty()) {
        return std::nullopt;
    }
    xcb_connection_t* connection = xcb_connect(name.toLocal8Bit().constData(), nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        xcb_disconnect(connection);
        return std::nullopt;
    }
    return X11Display(connection);
}

X11Display::X11Display(X11Display&& other) noexcept
    : connection_(std::exchange(other.connection_, nullptr)) {}

X11Display::~X11Display() {
    if (connection_ != nullptr) {
        xcb_disconnect(connection_);
    }
}

bool X11Display::hasExtension(const char* name) const {
    const XcbReply<xcb_query_extension_reply_t> reply(xcb_query_extension_reply(
        connection_, xcb_query_extension(connection_, std::strlen(name), name), nullptr));
    return reply != nullptr && reply->present != 0;
}

bool X11Display::resetIdleTimer() const {
    return succeeded(connection_, xcb_force_screen_saver_checked(connection_, XCB_SCREEN_SAVER_RESET));
}

bool X11Display::forceMonitorsOff() const {
    if (!hasExtension("DPMS")) {
        return false;
    }
    // Forcing a level is refused while DPMS is disabled, so enable it first, as xset does.
    return succeeded(connection_, xcb_dpms_enable_checked(connection_)) &&
           succeeded(connection_, xcb_dpms_force_level_checked(connection_, XCB_DPMS_DPMS_MODE_OFF));
}

bool X11Display::nudgePointer(std::chrono::milliseconds pause) const {
    if (!hasExtension("XTEST")) {
        return false;
    }
    const xcb_window_t firstRoot = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    const XcbReply<xcb_query_pointer_reply_t> pointer(
        xcb_query_pointer_reply(connection_, xcb_query_pointer(connection_, firstRoot), nullptr));
    if (pointer == nullptr) {
        return false;
    }
    const auto moveTo = [&](int16_t x) {
        return succeeded(connection_,
                         xcb_test_fake_input_checked(connection_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME,
                                                     pointer->root, x, pointer->root_y, 0));
    };
    if (!moveTo(static_cast<int16_t>(pointer->root_x + 1))) {
        return false;
    }
    std::this_thread::sleep_for(pause);
    return moveTo(pointer->root_x);
}

}  // namespace tavigo
