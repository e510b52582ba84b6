#pragma once

#include <QtGlobal>
#include <optional>

namespace tavigo {

// Where a hotkey's key code sits on the keyboard, in the terms Linux uses: the kernel's evdev key code
// (X servers number keys evdev + 8) and the XKB name of the key's unshifted US-layout symbol, which
// the shortcut portal takes in its trigger texts.
struct QuorKeyPosition {
    quint32 keyCode{};
    quint16 evdevCode{};
    const char* keysymName{};

    [[nodiscard]] quint8 x11KeyCode() const { return static_cast<quint8>(evdevCode + 8); }

    // The position of an ANSI key code: letters, digits, punctuation, Return, Tab, Space, Delete,
    // Escape, the function keys F1 to F12, the arrows, Home, End, Page Up/Down and forward delete.
    // Absent for any other code.
    [[nodiscard]] static std::optional<QuorKeyPosition> of(quint32 keyCode);
};

}  // namespace tavigo
