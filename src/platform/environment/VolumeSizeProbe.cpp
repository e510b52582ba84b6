#include "platform/environment/VolumeSizeProbe.h"

#include <sys/statvfs.h>

#include <QFile>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace tavigo {

// Shared with the thread that asks, which may outlive the probe.
struct VolumeSizeProbe::Question {
    std::mutex lock;
    std::condition_variable answered;
    bool done{};
    std::optional<VolumeSize> size;
};

std::optional<VolumeSize> statVolume(const QByteArray& mountPoint) {
    struct statvfs status {};
    if (::statvfs(mountPoint.constData(), &status) != 0) {
        return std::nullopt;
    }
    const auto blockSize = static_cast<qint64>(status.f_frsize);
    return VolumeSize{static_cast<qint64>(status.f_blocks) * blockSize,
                      static_cast<qint64>(status.f_bavail) * blockSize};
}

VolumeSizeProbe::VolumeSizeProbe(std::chrono::milliseconds patience, Stat stat)
    : patience_(patience), stat_(std::move(stat)) {}

VolumeSize VolumeSizeProbe::sizeOf(const QString& mountPoint) {
    if (const auto stuck = stuck_.constFind(mountPoint); stuck != stuck_.constEnd()) {
        const std::lock_guard guard((*stuck)->lock);
        if (!(*stuck)->done) {
            return {};
        }
    }
    stuck_.remove(mountPoint);
    auto question = std::make_shared<Question>();
    std::thread([question, stat = stat_, path = QFile::encodeName(mountPoint)] {
        std::optional<VolumeSize> size = stat(path);
        const std::lock_guard guard(question->lock);
        question->size = size;
        question->done = true;
        question->answered.notify_all();
    }).detach();
    std::unique_lock wait(question->lock);
    if (!question->answered.wait_for(wait, patience_, [&question] { return question->done; })) {
        stuck_.insert(mountPoint, question);
        return {};
    }
    return question->size.value_or(VolumeSize{});
}

}  // namespace tavigo
