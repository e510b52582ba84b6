#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

struct xcb_connection_t;

namespace tavigo {

// What the X server knows about the user: the time since the last input (MIT-SCREEN-SAVER) and the
// process of the focused window (_NET_ACTIVE_WINDOW, then that window's _NET_WM_PID). The connection is
// opened on first use and opened again after the server went away; without a display name, or with no
// server there, every answer is absent.
class X11SessionProbe {
  public:
    explicit X11SessionProbe(QString displayName);
    ~X11SessionProbe();
    X11SessionProbe(const X11SessionProbe&) = delete;
    X11SessionProbe& operator=(const X11SessionProbe&) = delete;

    [[nodiscard]] std::optional<double> idleSeconds();
    [[nodiscard]] std::optional<qint32> activeWindowPid();

  private:
    xcb_connection_t* connection();
    void disconnect();

    QByteArray displayName_;
    xcb_connection_t* connection_{};
    int screenNumber_{};
    unsigned int rootWindow_{};
    unsigned int activeWindowAtom_{};
    unsigned int pidAtom_{};
    bool hasScreenSaver_{};
};

}  // namespace tavigo
