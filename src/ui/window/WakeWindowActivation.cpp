#include "ui/window/WakeWindowActivation.h"

#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

namespace tavigo {

namespace {

const char* const activationTokenVariable = "XDG_ACTIVATION_TOKEN";

bool isWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

template <class T>
using XcbReply = std::unique_ptr<T, decltype(&std::free)>;

xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
    const XcbReply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection,
                              xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name),
                              nullptr),
        &std::free);
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// The launch's X server time, the number after the id's last "_TIME".
std::optional<uint32_t> launchTime(const QString& startupId) {
    const qsizetype at = startupId.lastIndexOf(QLatin1String("_TIME"));
    bool isNumber = false;
    const uint time = at < 0 ? 0 : startupId.mid(at + 5).toUInt(&isNumber);
    return isNumber ? std::optional<uint32_t>(time) : std::nullopt;
}

void sendToRoot(xcb_connection_t* connection, xcb_window_t root, const xcb_client_message_event_t& message,
                uint32_t eventMask) {
    xcb_send_event(connection, 0, root, eventMask, reinterpret_cast<const char*>(&message));
}

// Ends the launcher's startup feedback (the busy cursor, the launch entry in the taskbar): a
// "remove" message of the startup-notification protocol, sent to the root window in pieces of 20
// bytes, the first typed _NET_STARTUP_INFO_BEGIN.
void completeStartup(xcb_connection_t* connection, xcb_window_t root, xcb_window_t window,
                     const QString& startupId) {
    QString escaped = startupId;
    escaped.replace(u'\\', QLatin1String("\\\\")).replace(u'"', QLatin1String("\\\""));
    const QByteArray text = QStringLiteral("remove: ID=\"%1\"").arg(escaped).toUtf8() + '\0';
    const xcb_atom_t begin = atom(connection, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = atom(connection, "_NET_STARTUP_INFO");
    constexpr qsizetype piece = 20;
    for (qsizetype offset = 0; offset < text.size(); offset += piece) {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 8;
        message.window = window;
        message.type = offset == 0 ? begin : more;
        std::memcpy(message.data.data8, text.constData() + offset, std::min(piece, text.size() - offset));
        sendToRoot(connection, root, message, XCB_EVENT_MASK_PROPERTY_CHANGE);
    }
}

// Tells the window manager which launch the window answers: the window carries the startup id, and
// the activation is asked for at the launch's time, which focus-stealing prevention compares with
// the user's last action.
void presentStartupId(const QWidget& window, const QString& startupId) {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || startupId.isEmpty()) {
        return;
    }
    xcb_connection_t* connection = x11->connection();
    const auto id = static_cast<xcb_window_t>(window.winId());
    const XcbReply<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, id), nullptr), &std::free);
    if (!tree) {
        return;
    }
    const QByteArray value = startupId.toUtf8();
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, atom(connection, "_NET_STARTUP_ID"),
                        atom(connection, "UTF8_STRING"), 8, static_cast<uint32_t>(value.size()),
                        value.constData());
    if (const std::optional<uint32_t> time = launchTime(startupId)) {
        xcb_client_message_event_t request{};
        request.response_type = XCB_CLIENT_MESSAGE;
        request.format = 32;
        request.window = id;
        request.type = atom(connection, "_NET_ACTIVE_WINDOW");
        request.data.data32[0] = 1;  // asked for by an application
        request.data.data32[1] = *time;
        sendToRoot(connection, tree->root, request,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY);
    }
    completeStartup(connection, tree->root, id, startupId);
    xcb_flush(connection);
}

}  // namespace

void activateWindowWith(QWidget& window, const WakeWindowActivation& activation) {
    window.raise();
    // Qt's Wayland shell integration presents the token found in the environment with the next
    // activation request; it must not linger for a later request or a child process.
    const bool presentsToken = isWayland() && !activation.activationToken.isEmpty();
    if (presentsToken) {
        qputenv(activationTokenVariable, activation.activationToken.toUtf8());
    }
    window.activateWindow();
    if (presentsToken) {
        qunsetenv(activationTokenVariable);
    }
    presentStartupId(window, activation.startupId);
}

}  // namespace tavigo
