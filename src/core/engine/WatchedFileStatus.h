#pragma once

#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>

namespace tavigo {

// What a look at a watched file found.
struct WatchedFileStatus {
    bool exists{};
    // 0 when unknown.
    quint64 sizeBytes{};
    std::optional<QDateTime> modifiedAt;

    bool operator==(const WatchedFileStatus&) const = default;
};

// Looks at the file at a path.
using WatchedFileProbe = std::function<WatchedFileStatus(const QString& path)>;

}  // namespace tavigo
