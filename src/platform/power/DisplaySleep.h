#pragma once

#include <QDBusConnection>
#include <QString>

namespace tavigo {

// Switches the monitors off now, by the first mechanism that works: DPMS on the X display, then
// GNOME's Mutter (its PowerSaveMode property), then KDE's PowerDevil ("Turn Off Screen"). False when
// none did.
bool sleepDisplaysNow(const QDBusConnection& sessionBus, const QString& x11Display);

}  // namespace tavigo
