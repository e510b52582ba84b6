#include "platform/inspector/SystemAssertionsInspector.h"

#include <unistd.h>

#include <QCollator>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QFile>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <optional>

#include "platform/dbus/DbusPeer.h"

namespace tavigo {

namespace {

// One row of logind's ListInhibitors().
struct LogindInhibitorRecord {
    QString what;
    QString who;
    QString why;
    QString mode;
    quint32 uid{};
    quint32 pid{};
};

std::optional<std::vector<LogindInhibitorRecord>> listLogindInhibitors(const QDBusConnection& systemBus) {
    const Result<QDBusMessage, QString> reply = callDbusPeer(
        systemBus, QDBusMessage::createMethodCall(
                       QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
                       QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("ListInhibitors")));
    if (!reply || reply->arguments().isEmpty() || reply->signature() != QStringLiteral("a(ssssuu)")) {
        return std::nullopt;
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

// The process's own short name, or "PID <pid>" when its /proc entry is gone or unreadable.
QString processName(const QString& procRoot, qint32 pid) {
    QFile comm(procRoot + u'/' + QString::number(pid) + QStringLiteral("/comm"));
    const QString name =
        comm.open(QIODevice::ReadOnly) ? QString::fromUtf8(comm.readAll()).trimmed() : QString();
    return name.isEmpty() ? QStringLiteral("PID ") + QString::number(pid) : name;
}

bool namesTavigo(const QString& name) {
    return name.contains(QStringLiteral("Tavigo"), Qt::CaseInsensitive);
}

std::optional<SystemAssertionEntry> entryFor(const LogindInhibitorRecord& record, const QString& process,
                                             qint32 ownPid) {
    // A delay lock only postpones a suspend for a moment; it keeps nothing awake.
    if (record.mode != QStringLiteral("block")) {
        return std::nullopt;
    }
    const QStringList blocked = record.what.split(u':', Qt::SkipEmptyParts);
    const bool blocksDisplay = blocked.contains(QStringLiteral("idle"));
    const bool blocksSystem = blocksDisplay || blocked.contains(QStringLiteral("sleep")) ||
                              blocked.contains(QStringLiteral("handle-lid-switch")) ||
                              blocked.contains(QStringLiteral("shutdown"));
    if (!blocksSystem) {
        return std::nullopt;
    }
    const auto pid = static_cast<qint32>(record.pid);
    const QString type = record.what.isEmpty() ? QStringLiteral("Unknown") : record.what;
    return SystemAssertionEntry::make(pid, process, type, record.why.isEmpty() ? type : record.why,
                                      blocksDisplay, true,
                                      pid == ownPid || namesTavigo(process) || namesTavigo(record.who));
}

void removeDuplicates(std::vector<SystemAssertionEntry>& entries) {
    QSet<QString> seen;
    std::erase_if(entries, [&seen](const SystemAssertionEntry& entry) {
        const bool repeated = seen.contains(entry.id);
        seen.insert(entry.id);
        return repeated;
    });
}

void sortForDisplay(std::vector<SystemAssertionEntry>& entries) {
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(entries.begin(), entries.end(),
                     [&collator](const SystemAssertionEntry& left, const SystemAssertionEntry& right) {
                         if (left.isTavigo != right.isTavigo) {
                             return left.isTavigo;
                         }
                         if (left.blocksDisplaySleep != right.blocksDisplaySleep) {
                             return left.blocksDisplaySleep;
                         }
                         const int byProcess = collator.compare(left.processName, right.processName);
                         if (byProcess != 0) {
                             return byProcess < 0;
                         }
                         return left.assertionName < right.assertionName;
                     });
}

}  // namespace

SystemAssertionsInspector::SystemAssertionsInspector(QDBusConnection systemBus, QString procRoot)
    : systemBus_(std::move(systemBus)), procRoot_(std::move(procRoot)) {}

std::vector<SystemAssertionEntry> SystemAssertionsInspector::fetchActiveAssertions() const {
    const std::optional<std::vector<LogindInhibitorRecord>> records = listLogindInhibitors(systemBus_);
    if (!records) {
        return {};
    }
    const auto ownPid = static_cast<qint32>(::getpid());
    QHash<qint32, QString> names;
    std::vector<SystemAssertionEntry> entries;
    for (const LogindInhibitorRecord& record : *records) {
        const auto pid = static_cast<qint32>(record.pid);
        if (!names.contains(pid)) {
            names.insert(pid, processName(procRoot_, pid));
        }
        if (std::optional<SystemAssertionEntry> entry = entryFor(record, names.value(pid), ownPid)) {
            entries.push_back(std::move(*entry));
        }
    }
    removeDuplicates(entries);
    sortForDisplay(entries);
    return entries;
}

}  // namespace tavigo
