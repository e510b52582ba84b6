#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QStringList>

#include "app/TavigoActivation.h"
#include "core/Result.h"

namespace tavigo {

// A second launch hands its work to the running instance and then exits: its URLs through
// org.freedesktop.Application.Open, in the order given, or an Activate when it has none. The URLs go
// as text (D-Bus "as"), so hosts that a strict URL class would refuse arrive as they were typed.
// The reply, or why the instance could not be reached.
Result<QDBusMessage, QString> handOverToRunningInstance(const QDBusConnection& sessionBus,
                                                        const QStringList& urls,
                                                        const TavigoActivation& activation);

}  // namespace tavigo
