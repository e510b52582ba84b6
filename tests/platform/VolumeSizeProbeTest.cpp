#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/environment/VolumeSizeProbe.h"

namespace tavigo {
namespace {

// A statvfs that hangs, as on a share whose server has gone, until the test lets it go. Its state is
// shared with the probe's thread, which may finish after the test.
class HangingStat {
  public:
    ~HangingStat() { release(); }

    VolumeSizeProbe::Stat function() const {
        return [state = state_](const QByteArray&) -> std::optional<VolumeSize> {
            ++state->calls;
            std::unique_lock wait(state->lock);
            state->released.wait(wait, [&state] { return state->free; });
            return VolumeSize{4096, 1024};
        };
    }
    void release() {
        const std::lock_guard guard(state_->lock);
        state_->free = true;
        state_->released.notify_all();
    }
    [[nodiscard]] int calls() const { return state_->calls; }

  private:
    struct State {
        std::atomic<int> calls{};
        std::mutex lock;
        std::condition_variable released;
        bool free{};
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

TEST(VolumeSizeProbe, GivesZerosForAHungMountAndDoesNotAskItAgainWhileStuck) {
    HangingStat stat;
    VolumeSizeProbe probe(std::chrono::milliseconds(50), stat.function());

    EXPECT_EQ(probe.sizeOf(QStringLiteral("/mnt/gone")), VolumeSize{});
    EXPECT_EQ(probe.sizeOf(QStringLiteral("/mnt/gone")), VolumeSize{});
    EXPECT_EQ(stat.calls(), 1);

    stat.release();
    // Once the stuck question has come back, the mount is asked afresh (and answers at once).
    VolumeSize size;
    const QDeadlineTimer patience(10000);
    while (size == VolumeSize{} && !patience.hasExpired()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        size = probe.sizeOf(QStringLiteral("/mnt/gone"));
    }
    EXPECT_EQ(size, (VolumeSize{4096, 1024}));
}

TEST(VolumeSizeProbe, ReadsARealFolder) {
    VolumeSizeProbe probe;
    const VolumeSize size = probe.sizeOf(QStringLiteral("/"));
    EXPECT_GT(size.totalBytes, 0);
    EXPECT_EQ(probe.sizeOf(QStringLiteral("/nonexistent/tavigo")), VolumeSize{});
}

}  // namespace
}  // namespace tavigo
