#pragma once

#include <QDBusConnection>
#include <QString>
#include <optional>

namespace tavigo {

// The object path of a login session on logind's bus: the session named `sessionId` (the
// XDG_SESSION_ID the desktop gave the process) or, when that is empty, the session logind files
// process `pid` under. Absent when logind does not know it or does not answer.
std::optional<QString> findLoginSessionPath(const QDBusConnection& systemBus, const QString& sessionId,
                                            quint32 pid);

}  // namespace tavigo
