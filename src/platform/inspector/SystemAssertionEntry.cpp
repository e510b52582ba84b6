#include "platform/inspector/SystemAssertionEntry.h"

namespace tavigo {

SystemAssertionEntry SystemAssertionEntry::make(qint32 pid, QString processName, QString assertionType,
                                                QString assertionName, bool blocksDisplaySleep,
                                                bool blocksSystemSleep, bool isTavigo) {
    QString id = QString::number(pid) + u':' + assertionType + u':' + assertionName;
    return SystemAssertionEntry{std::move(id),
                                pid,
                                std::move(processName),
                                std::move(assertionType),
                                std::move(assertionName),
                                blocksDisplaySleep,
                                blocksSystemSleep,
                                isTavigo};
}

}  // namespace tavigo
