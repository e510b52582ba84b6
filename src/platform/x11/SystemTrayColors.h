#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

namespace tavigo {

// A colour as an XEmbed tray manager publishes it: 16 bits a channel.
struct SystemTrayRgb {
    quint16 red{};
    quint16 green{};
    quint16 blue{};

    bool operator==(const SystemTrayRgb&) const = default;
};

// The normal (foreground) colour from _NET_SYSTEM_TRAY_COLORS on the window of the tray manager that owns
// _NET_SYSTEM_TRAY_S<screen> on display `displayName`. Absent without a display, a tray manager, or the
// property (twelve CARDINALs: normal, error, warning and success colours).
std::optional<SystemTrayRgb> readSystemTrayForeground(const QString& displayName);

}  // namespace tavigo
