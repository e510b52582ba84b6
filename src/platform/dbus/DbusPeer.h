#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QString>

#include "core/Result.h"

namespace tavigo {

// How long a blocking call waits for a desktop or system peer before it counts as refused. Short,
// because the callers answer the user's actions synchronously and a hung peer must not freeze them.
inline constexpr int kDbusPeerTimeoutMs = 3000;

// True when `service` has an owner on `bus` right now. Asking before calling keeps a call from
// D-Bus-activating a peer (a portal, a desktop daemon) that the session does not run.
[[nodiscard]] bool isDbusPeerRunning(const QDBusConnection& bus, const QString& service);

// Sends a method call and waits for the reply; the error text when there is no bus, no peer, an
// error reply or no answer in time.
[[nodiscard]] Result<QDBusMessage, QString> callDbusPeer(const QDBusConnection& bus, const QDBusMessage& call,
                                                         int timeoutMs = kDbusPeerTimeoutMs);

}  // namespace tavigo
