#include "platform/inspector/SystemAssertionsInspector.h"

#include <unistd.h>

#include <QCollator>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QFile>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <optional>

#include "platform/dbus/DbusPeer.h"
#include "platform/dbus/LogindInhibitorList.h"

namespace tavigo {

namespace {

const QString kGnomeSession = QStringLiteral("org.gnome.SessionManager");

using InhibitorRecord = LogindInhibitorRecord;

QVariant askGnomeInhibitor(const QDBusConnection& sessionBus, const QString& path, const QString& method) {
    const Result<QDBusMessage, QString> reply = callDbusPeer(
        sessionBus, QDBusMessage::createMethodCall(
                        kGnomeSession, path, QStringLiteral("org.gnome.SessionManager.Inhibitor"), method));
    return reply && !reply->arguments().isEmpty() ? reply->arguments().first() : QVariant();
}

// GNOME's inhibitors of idle (flag 8) and suspend (flag 4) as logind-shaped records with pid 0; the
// logout and user-switch ones keep nothing awake and are left to the classification to drop.
std::vector<InhibitorRecord> listGnomeSessionInhibitors(const QDBusConnection& sessionBus) {
    constexpr uint kSuspendFlag = 4;
    constexpr uint kIdleFlag = 8;
    if (!isDbusPeerRunning(sessionBus, kGnomeSession)) {
        return {};
    }
    const Result<QDBusMessage, QString> reply = callDbusPeer(
        sessionBus, QDBusMessage::createMethodCall(kGnomeSession, QStringLiteral("/org/gnome/SessionManager"),
                                                   kGnomeSession, QStringLiteral("GetInhibitors")));
    if (!reply || reply->arguments().isEmpty()) {
        return {};
    }
    std::vector<InhibitorRecord> records;
    for (const QDBusObjectPath& path : qdbus_cast<QList<QDBusObjectPath>>(reply->arguments().first())) {
        const uint flags = askGnomeInhibitor(sessionBus, path.path(), QStringLiteral("GetFlags")).toUInt();
        QStringList blocked;
        if ((flags & kSuspendFlag) != 0) {
            blocked << QStringLiteral("sleep");
        }
        if ((flags & kIdleFlag) != 0) {
            blocked << QStringLiteral("idle");
        }
        records.push_back(InhibitorRecord{
            .what = blocked.join(u':'),
            .who = askGnomeInhibitor(sessionBus, path.path(), QStringLiteral("GetAppId")).toString(),
            .why = askGnomeInhibitor(sessionBus, path.path(), QStringLiteral("GetReason")).toString(),
            .mode = QStringLiteral("block"),
        });
    }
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

std::optional<SystemAssertionEntry> entryFor(const InhibitorRecord& record, const QString& process,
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

SystemAssertionsInspector::SystemAssertionsInspector(QDBusConnection systemBus, QDBusConnection sessionBus,
                                                     QString procRoot, QuorAppLogger* logger)
    : systemBus_(std::move(systemBus)),
      sessionBus_(std::move(sessionBus)),
      procRoot_(std::move(procRoot)),
      logger_(logger) {}

std::vector<SystemAssertionEntry> SystemAssertionsInspector::fetchActiveAssertions() const {
    const Result<std::vector<LogindInhibitorRecord>, QString> records = listLogindInhibitors(systemBus_);
    if (!records) {
        if (logger_ != nullptr) {
            logger_->debug(QStringLiteral("Cannot list logind's inhibitors: ") + records.error(),
                           QStringLiteral("power"));
        }
        return {};
    }
    const auto ownPid = static_cast<qint32>(::getpid());
    QHash<qint32, QString> names;
    std::vector<SystemAssertionEntry> entries;
    const auto add = [&](const InhibitorRecord& record, const QString& process) {
        if (std::optional<SystemAssertionEntry> entry = entryFor(record, process, ownPid)) {
            entries.push_back(std::move(*entry));
        }
    };
    for (const InhibitorRecord& record : *records) {
        const auto pid = static_cast<qint32>(record.pid);
        if (!names.contains(pid)) {
            names.insert(pid, processName(procRoot_, pid));
        }
        add(record, names.value(pid));
    }
    // The session manager names the application itself.
    for (const InhibitorRecord& record : listGnomeSessionInhibitors(sessionBus_)) {
        add(record, record.who.isEmpty() ? QStringLiteral("PID 0") : record.who);
    }
    removeDuplicates(entries);
    sortForDisplay(entries);
    return entries;
}

}  // namespace tavigo
