#pragma once

#include <QDBusConnection>
#include <optional>

namespace tavigo {

// The desktop's colour-scheme preference from the desktop portal's Settings interface
// (org.freedesktop.appearance color-scheme): true when it prefers dark, false when it prefers light,
// absent when it states none or no portal answers. Waits at most a quarter of a second.
std::optional<bool> readPrefersDarkColorScheme(const QDBusConnection& sessionBus);

}  // namespace tavigo
