#pragma once

#include <xcb/xcb.h>

#include <QSocketNotifier>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "kit/hotkeys/QuorHotkeyBackend.h"
#include "kit/hotkeys/QuorX11ModifierMasks.h"

namespace tavigo {

// Global shortcuts on an X server: passive key grabs on the root window, over an xcb connection of
// the back end's own whose events are read from a QSocketNotifier, so no Qt GUI is needed. Each
// shortcut is grabbed four times, plain and with CapsLock, NumLock and both, because X matches a
// grab's modifiers exactly and those two locks would otherwise swallow it. Holding a shortcut
// down counts as one press: the server is asked to report held keys without release events in between
// (XKB's detectable auto-repeat), and a press of a key that is still down is ignored.
class QuorX11HotkeyBackend final : public QuorHotkeyBackend {
  public:
    // An empty `displayName` or a server that cannot be reached leaves the back end unavailable.
    QuorX11HotkeyBackend(const QString& displayName, PressHandler pressed);
    ~QuorX11HotkeyBackend() override;
    QuorX11HotkeyBackend(const QuorX11HotkeyBackend&) = delete;
    QuorX11HotkeyBackend& operator=(const QuorX11HotkeyBackend&) = delete;

    [[nodiscard]] bool isAvailable() const override;
    // False also when another client holds any of the four variants (BadAccess); the variants taken
    // by then are given back.
    bool grab(quint32 id, const QuorHotkeyDescriptor& descriptor, const QString& description) override;
    void release(quint32 id) override;

  private:
    struct Grab {
        xcb_keycode_t keyCode{};
        uint16_t modifiers{};
    };

    [[nodiscard]] uint16_t modifiersOf(const QuorHotkeyDescriptor& descriptor) const;
    [[nodiscard]] std::vector<uint16_t> lockVariants() const;
    void ungrab(const Grab& grab, const std::vector<uint16_t>& variants);
    void requestDetectableAutoRepeat();
    void readEvents();
    void readQueuedEvents();
    void handle(const xcb_generic_event_t& event);
    void handleKeyPress(const xcb_key_press_event_t& event);

    PressHandler pressed_;
    xcb_connection_t* connection_{};
    xcb_window_t root_{};
    QuorX11ModifierMasks masks_;
    std::unique_ptr<QSocketNotifier> notifier_;
    std::map<quint32, Grab> grabs_;
    std::set<xcb_keycode_t> keysDown_;
};

}  // namespace tavigo
