#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QtGlobal>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace tavigo {

struct VolumeSize {
    qint64 totalBytes{};
    qint64 availableBytes{};

    bool operator==(const VolumeSize&) const = default;
};

// statvfs(3) of a mount point; absent when it fails.
std::optional<VolumeSize> statVolume(const QByteArray& mountPoint);

// Asks for a mount's sizes without ever blocking the caller on a hung mount (a network share whose
// server is gone): the question runs on a thread of its own and is given up after `patience`, giving
// sizes 0. While such a question is still stuck, the mount is not asked again.
class VolumeSizeProbe {
  public:
    using Stat = std::function<std::optional<VolumeSize>(const QByteArray& mountPoint)>;

    explicit VolumeSizeProbe(std::chrono::milliseconds patience = std::chrono::milliseconds(200),
                             Stat stat = statVolume);

    [[nodiscard]] VolumeSize sizeOf(const QString& mountPoint);

  private:
    struct Question;

    std::chrono::milliseconds patience_;
    Stat stat_;
    QHash<QString, std::shared_ptr<Question>> stuck_;
};

}  // namespace tavigo
