#pragma once

#include <QString>

namespace tavigo {

// Why a JSON document could not be read, and where: `path` names the key that failed
// ("history[2].endReason"), `message` what was wrong with it.
struct JsonError {
    QString path;
    QString message;

    [[nodiscard]] QString description() const {
        return path.isEmpty() ? message : path + QStringLiteral(": ") + message;
    }

    bool operator==(const JsonError&) const = default;
};

// Joins a parent path and a key the way error descriptions show them.
inline QString jsonChildPath(const QString& parent, QStringView key) {
    return parent.isEmpty() ? key.toString() : parent + u'.' + key.toString();
}

inline QString jsonIndexPath(const QString& parent, qsizetype index) {
    return parent + u'[' + QString::number(index) + u']';
}

}  // namespace tavigo
