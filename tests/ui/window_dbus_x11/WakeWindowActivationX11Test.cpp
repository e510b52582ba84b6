#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QDeadlineTimer>
#include <QTest>
#include <QWidget>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "X11Desktop.h"
#include "ui/window/WakeWindowActivation.h"

namespace tavigo::testing {
namespace {

template <class T>
using XcbPointer = std::unique_ptr<T, decltype(&std::free)>;

// Another client of the display that hears what is sent to the root window, as a launcher's
// startup-notification monitor does.
class StartupMonitor {
  public:
    explicit StartupMonitor(const QString& display)
        : connection_(xcb_connect(display.toLocal8Bit().constData(), nullptr)) {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(connection_, root, XCB_CW_EVENT_MASK, &mask);
        // A round trip: the server has taken the selection before anything is sent.
        std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    }
    ~StartupMonitor() { xcb_disconnect(connection_); }

    // The text of the next startup-notification message (its pieces joined, up to its NUL), waiting up to 5
    // s.
    QByteArray nextMessage() {
        QByteArray text;
        const QDeadlineTimer deadline(5000);
        while (!text.contains('\0') && !deadline.hasExpired()) {
            const XcbPointer<xcb_generic_event_t> event(xcb_poll_for_event(connection_), &std::free);
            if (!event) {
                QTest::qWait(10);
            } else if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
                const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event.get());
                text.append(reinterpret_cast<const char*>(message->data.data8), 20);
            }
        }
        return text.left(text.indexOf('\0'));
    }

    // A text property of `window`.
    QByteArray property(xcb_window_t window, const char* name) {
        const XcbPointer<xcb_intern_atom_reply_t> atom(
            xcb_intern_atom_reply(connection_, xcb_intern_atom(connection_, 1, std::strlen(name), name),
                                  nullptr),
            &std::free);
        if (!atom) {
            return {};
        }
        const XcbPointer<xcb_get_property_reply_t> reply(
            xcb_get_property_reply(
                connection_,
                xcb_get_property(connection_, 0, window, atom->atom, XCB_GET_PROPERTY_TYPE_ANY, 0, 256),
                nullptr),
            &std::free);
        return reply ? QByteArray(static_cast<const char*>(xcb_get_property_value(reply.get())),
                                  xcb_get_property_value_length(reply.get()))
                     : QByteArray();
    }

  private:
    xcb_connection_t* connection_;
};

TEST(WakeWindowActivationX11Test, AWindowShownForALauncherCarriesItsStartupIdAndEndsItsFeedback) {
    const X11Desktop& desktop = x11Desktop();
    ASSERT_TRUE(desktop.isReady()) << desktop.failure().toStdString();
    QWidget window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    StartupMonitor monitor(desktop.display.name());

    const QString startupId = QStringLiteral("launcher-4711-host-tavigo-3_TIME987654");
    activateWindowWith(window, {.startupId = startupId, .activationToken = {}});

    EXPECT_EQ(monitor.nextMessage(), QByteArray("remove: ID=\"") + startupId.toUtf8() + '"');
    EXPECT_EQ(monitor.property(static_cast<xcb_window_t>(window.winId()), "_NET_STARTUP_ID"),
              startupId.toUtf8());
}

}  // namespace
}  // namespace tavigo::testing
