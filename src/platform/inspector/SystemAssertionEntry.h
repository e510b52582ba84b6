#pragma once

#include <QString>

namespace tavigo {

// One inhibitor that keeps this machine (or its display) awake, as the studio lists it.
struct SystemAssertionEntry {
    // pid + ":" + type + ":" + name, e.g. "512:sleep:idle:Playing video".
    QString id;
    qint32 pid{};
    QString processName;
    QString assertionType;
    QString assertionName;
    bool blocksDisplaySleep{};
    bool blocksSystemSleep{};
    bool isTavigo{};

    // Builds the entry with its id from the other fields.
    [[nodiscard]] static SystemAssertionEntry make(qint32 pid, QString processName, QString assertionType,
                                                   QString assertionName, bool blocksDisplaySleep,
                                                   bool blocksSystemSleep, bool isTavigo);

    bool operator==(const SystemAssertionEntry&) const = default;
};

}  // namespace tavigo
