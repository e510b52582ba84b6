#include "platform/dbus/LogindInhibitorList.h"

#include <QDBusArgument>
#include <QDBusMessage>

namespace tavigo {

Result<std::vector<LogindInhibitorRecord>, QString> listLogindInhibitors(const QDBusConnection& systemBus,
                                                                         int timeoutMs) {
    const Result<QDBusMessage, QString> reply =
        callDbusPeer(systemBus,
                     QDBusMessage::createMethodCall(
                         QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
                         QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("ListInhibitors")),
                     timeoutMs);
    if (!reply) {
        return fail(reply.error());
    }
    if (reply->arguments().isEmpty() || reply->signature() != QStringLiteral("a(ssssuu)")) {
        return fail(QStringLiteral("unexpected reply ") + reply->signature());
    }
    const auto rows = reply->arguments().first().value<QDBusArgument>();
    std::vector<LogindInhibitorRecord> records;
    rows.beginArray();
    while (!rows.atEnd()) {
        LogindInhibitorRecord record;
        rows.beginStructure();
        rows >> record.what >> record.who >> record.why >> record.mode >> record.uid >> record.pid;
        rows.endStructure();
        records.push_back(std::move(record));
    }
    rows.endArray();
    return records;
}

}  // namespace tavigo
