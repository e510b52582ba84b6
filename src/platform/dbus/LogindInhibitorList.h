#pragma once

#include <QDBusConnection>
#include <QString>
#include <vector>

#include "core/Result.h"
#include "platform/dbus/DbusPeer.h"

namespace tavigo {

// One inhibitor as logind lists it: what it blocks, who took it and why, "block" or "delay", and the
// taker's uid and pid.
struct LogindInhibitorRecord {
    QString what;
    QString who;
    QString why;
    QString mode;
    quint32 uid{};
    quint32 pid{};

    bool operator==(const LogindInhibitorRecord&) const = default;
};

// logind's ListInhibitors; the error text when logind cannot be asked or answers in another shape.
[[nodiscard]] Result<std::vector<LogindInhibitorRecord>, QString> listLogindInhibitors(
    const QDBusConnection& systemBus, int timeoutMs = kDbusPeerTimeoutMs);

}  // namespace tavigo
