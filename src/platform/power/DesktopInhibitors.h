#pragma once

#include <QDBusConnection>
#include <memory>
#include <optional>
#include <vector>

#include "kit/logging/QuorAppLogger.h"
#include "platform/power/DesktopInhibitor.h"

namespace tavigo {

// Desktop inhibitors for one purpose, most preferred first.
using DesktopInhibitorList = std::vector<std::unique_ptr<DesktopInhibitor>>;

// Against idle blanking and locking: the portal where it runs, else the desktop's screen saver.
[[nodiscard]] DesktopInhibitorList desktopIdleInhibitors(const QDBusConnection& sessionBus);
// Against the desktop's own idle suspend: the portal, else the power manager, else GNOME's session.
[[nodiscard]] DesktopInhibitorList desktopSuspendInhibitors(const QDBusConnection& sessionBus);

// The inhibition of the first inhibitor that is available and grants the request; absent when none
// does. A missing peer is skipped quietly, a refusing one with a warning to `logger` when there is one.
[[nodiscard]] std::optional<DesktopInhibition> inhibitWithFirst(const DesktopInhibitorList& inhibitors,
                                                                const QString& who, const QString& why,
                                                                QuorAppLogger* logger);

}  // namespace tavigo
