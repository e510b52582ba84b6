#include "platform/x11/SystemTrayColors.h"

#include <xcb/xcb.h>

#include <memory>

#include "platform/x11/XcbReply.h"

namespace tavigo {

namespace {

using Connection = std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)>;

xcb_atom_t internAtom(xcb_connection_t* connection, const QByteArray& name) {
    const XcbReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, static_cast<uint16_t>(name.size()), name.constData()),
        nullptr));
    return reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

xcb_window_t trayManager(xcb_connection_t* connection, int screenNumber) {
    const xcb_atom_t selection =
        internAtom(connection, QByteArrayLiteral("_NET_SYSTEM_TRAY_S") + QByteArray::number(screenNumber));
    if (selection == XCB_ATOM_NONE) {
        return XCB_WINDOW_NONE;
    }
    const XcbReply<xcb_get_selection_owner_reply_t> reply(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection), nullptr));
    return reply != nullptr ? reply->owner : xcb_window_t{XCB_WINDOW_NONE};
}

}  // namespace

std::optional<SystemTrayRgb> readSystemTrayForeground(const QString& displayName) {
    if (displayName.isEmpty()) {
        return std::nullopt;
    }
    int screenNumber = 0;
    const Connection connection(xcb_connect(displayName.toLocal8Bit().constData(), &screenNumber),
                                &xcb_disconnect);
    if (xcb_connection_has_error(connection.get()) != 0) {
        return std::nullopt;
    }
    const xcb_window_t manager = trayManager(connection.get(), screenNumber);
    const xcb_atom_t colors = internAtom(connection.get(), QByteArrayLiteral("_NET_SYSTEM_TRAY_COLORS"));
    if (manager == XCB_WINDOW_NONE || colors == XCB_ATOM_NONE) {
        return std::nullopt;
    }
    const XcbReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection.get(), xcb_get_property(connection.get(), 0, manager, colors, XCB_ATOM_CARDINAL, 0, 12),
        nullptr));
    if (reply == nullptr || reply->format != 32 || reply->value_len < 3) {
        return std::nullopt;
    }
    const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    return SystemTrayRgb{static_cast<quint16>(values[0]), static_cast<quint16>(values[1]),
                         static_cast<quint16>(values[2])};
}

}  // namespace tavigo
