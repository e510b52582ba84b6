#pragma once

#include <QtGlobal>

#include "core/json/JsonCodec.h"

namespace tavigo {

// One global shortcut: a key position and the modifiers held with it. Key codes are the positions of
// the ANSI keyboard layout whatever the user's layout (W is 13, S is 1, D is 2; see QuorKeyPosition);
// the modifier mask combines the bits below, which keep the values stored shortcuts already use.
struct QuorHotkeyDescriptor {
    // On Linux: command is Ctrl, option is Alt, shift is Shift, control is Super.
    static constexpr quint32 commandModifier = 256;
    static constexpr quint32 shiftModifier = 512;
    static constexpr quint32 optionModifier = 2048;
    static constexpr quint32 controlModifier = 4096;

    static constexpr quint32 cmdShiftFlag = commandModifier | shiftModifier;
    static constexpr quint32 cmdOptionFlag = commandModifier | optionModifier;

    quint32 keyCode{};
    quint32 carbonModifiers{};

    [[nodiscard]] bool has(quint32 modifier) const { return (carbonModifiers & modifier) != 0; }

    bool operator==(const QuorHotkeyDescriptor&) const = default;
};

size_t qHash(const QuorHotkeyDescriptor& descriptor, size_t seed = 0);

template <>
struct JsonCodec<QuorHotkeyDescriptor> {
    static QJsonValue write(const QuorHotkeyDescriptor& descriptor);
    static JsonResult<QuorHotkeyDescriptor> read(const QJsonValue& json, const QString& path);
};

}  // namespace tavigo
