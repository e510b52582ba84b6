#pragma once

#include <QString>
#include <chrono>
#include <optional>

struct xcb_connection_t;

namespace tavigo {

// A connection to an X server, for the few requests the services make of it directly: resetting
// the idle timer, switching the monitors off and nudging the pointer. Move-only; disconnects when
// destroyed.
class X11Display {
  public:
    // Absent when `name` is empty or the server cannot be reached.
    [[nodiscard]] static std::optional<X11Display> open(const QString& name);

    X11Display(X11Display&& other) noexcept;
    X11Display& operator=(X11Display&&) = delete;
    X11Display(const X11Display&) = delete;
    X11Display& operator=(const X11Display&) = delete;
    ~X11Display();

    // Restarts the server's idle timer, as real input would: the screen saver and DPMS wait anew.
    bool resetIdleTimer() const;
    // Switches the monitors off now through DPMS; false where the server has no DPMS.
    bool forceMonitorsOff() const;
    // Moves the pointer one pixel to the right and, after `pause`, back, through XTEST (so that
    // clients see real motion). False when XTEST is missing or the pointer cannot be read.
    bool nudgePointer(std::chrono::milliseconds pause) const;

  private:
    explicit X11Display(xcb_connection_t* connection) : connection_(connection) {}
    bool hasExtension(const char* name) const;

    xcb_connection_t* connection_{};
};

}  // namespace tavigo
