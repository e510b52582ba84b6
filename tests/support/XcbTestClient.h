#pragma once

#include <xcb/xcb.h>

#include <QString>
#include <memory>

namespace tavigo::testing {

// A connection of the test's own to an X display, for playing another client's part (a window
// manager, a tray manager): the screen's root window, atoms by name, and a wait for the server.
class XcbTestClient {
  public:
    explicit XcbTestClient(const QString& displayName);

    [[nodiscard]] bool isConnected() const;
    [[nodiscard]] xcb_connection_t* connection() const { return connection_.get(); }
    [[nodiscard]] xcb_window_t root() const;
    // XCB_ATOM_NONE when the server does not answer.
    [[nodiscard]] xcb_atom_t atom(const char* name) const;
    // Waits until the server has handled everything sent so far.
    void sync() const;

  private:
    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection_;
};

}  // namespace tavigo::testing
