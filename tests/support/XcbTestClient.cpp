#include "XcbTestClient.h"

#include <cstdlib>

namespace tavigo::testing {

XcbTestClient::XcbTestClient(const QString& displayName)
    : connection_(xcb_connect(displayName.toLocal8Bit().constData(), nullptr), &xcb_disconnect) {}

bool XcbTestClient::isConnected() const {
    return xcb_connection_has_error(connection_.get()) == 0;
}

xcb_window_t XcbTestClient::root() const {
    return xcb_setup_roots_iterator(xcb_get_setup(connection_.get())).data->root;
}

xcb_atom_t XcbTestClient::atom(const char* name) const {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection_.get(), xcb_intern_atom(connection_.get(), 0, static_cast<uint16_t>(qstrlen(name)), name),
        nullptr);
    const xcb_atom_t value = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return value;
}

void XcbTestClient::sync() const {
    std::free(xcb_get_input_focus_reply(connection_.get(), xcb_get_input_focus(connection_.get()), nullptr));
}

}  // namespace tavigo::testing
