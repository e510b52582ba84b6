#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cerrno>
#include <limits>
#include <memory>

#include "StateSaveScenario.h"

namespace tavigo {
namespace {

using testing::contentsOf;
using testing::FolderContents;
using testing::StateSaveScenario;

int refuse(int error) {
    errno = error;
    return -1;
}

// A disk that takes `room` bytes of new data in all and then answers every write with `error`.
void limitWrites(WakeStoreSystemCalls& calls, qsizetype room, int error) {
    calls.write = [left = std::make_shared<qsizetype>(room), error](int fd, const void* data, size_t size) {
        if (*left == 0) {
            return static_cast<ssize_t>(refuse(error));
        }
        const ssize_t n = ::write(fd, data, std::min(size, static_cast<size_t>(*left)));
        *left -= std::max<ssize_t>(n, 0);
        return n;
    };
}

// Refuses to rename the new file over the target; moving the unreadable file aside and back works.
void refuseReplace(WakeStoreSystemCalls& calls) {
    calls.rename = [](const char* from, const char* to) {
        const bool keeping =
            QByteArray(from).contains(".unreadable-") || QByteArray(to).contains(".unreadable-");
        return keeping ? ::rename(from, to) : refuse(EIO);
    };
}

constexpr qsizetype unlimited = std::numeric_limits<qsizetype>::max();

struct Refusal {
    const char* name;
    std::function<void(WakeStoreSystemCalls&)> inject;
    // How many bytes the disk takes; a bigger state fails.
    qsizetype room;
    // The outcome when the state fits.
    WakeSaveStatus whenItFits;
};

void PrintTo(const Refusal& refusal, std::ostream* out) {
    *out << refusal.name;
}

const Refusal refusals[] = {
    {"FullDisk", [](WakeStoreSystemCalls& c) { limitWrites(c, 0, ENOSPC); }, 0, WakeSaveStatus::failed},
    {"OnePageLeft", [](WakeStoreSystemCalls& c) { limitWrites(c, 4096, ENOSPC); }, 4096,
     WakeSaveStatus::saved},
    {"NoFreeInodes",
     [](WakeStoreSystemCalls& c) { c.createUniqueFile = [](char*) { return refuse(ENOSPC); }; }, unlimited,
     WakeSaveStatus::failed},
    {"ReadOnly", [](WakeStoreSystemCalls& c) { c.createUniqueFile = [](char*) { return refuse(EROFS); }; },
     unlimited, WakeSaveStatus::failed},
    {"IoErrorOnWrite", [](WakeStoreSystemCalls& c) { limitWrites(c, 512, EIO); }, 512,
     WakeSaveStatus::failed},
    {"IoErrorOnDataFlush", [](WakeStoreSystemCalls& c) { c.syncFileData = [](int) { return refuse(EIO); }; },
     unlimited, WakeSaveStatus::failed},
    {"IoErrorOnFolderFlush", [](WakeStoreSystemCalls& c) { c.syncFolder = [](int) { return refuse(EIO); }; },
     unlimited, WakeSaveStatus::savedDurabilityUnconfirmed},
    {"NoInodeForASecondName",
     [](WakeStoreSystemCalls& c) { c.link = [](const char*, const char*) { return refuse(ENOSPC); }; },
     unlimited, WakeSaveStatus::saved},
    {"ReplaceFails", refuseReplace, unlimited, WakeSaveStatus::failed},
    {"ReplaceFailsAfterMovingAside",
     [](WakeStoreSystemCalls& c) {
         c.link = [](const char*, const char*) { return refuse(ENOSPC); };
         refuseReplace(c);
     },
     unlimited, WakeSaveStatus::failed},
};

class WakePersistenceStoreRefusalTest
    : public ::testing::TestWithParam<std::tuple<Refusal, qsizetype, bool>> {};

TEST_P(WakePersistenceStoreRefusalTest, SavesTheWholeStateOrFailsLeavingEveryByte) {
    const auto& [refusal, size, withUnreadable] = GetParam();
    QTemporaryDir root;
    const StateSaveScenario scenario(root.filePath("Kelvane/Tavigo"), size, withUnreadable);
    WakeStoreSystemCalls calls;
    refusal.inject(calls);
    WakePersistenceStore store = scenario.prepare(calls);
    const FolderContents before = contentsOf(scenario.folder());

    const WakeSaveResult result = store.save(scenario.next());
    const bool fits = scenario.next().toFileText().size() <= refusal.room;
    scenario.expectOutcome(before, result, fits ? refusal.whenItFits : WakeSaveStatus::failed);
    scenario.expectRecovery(result);
}

INSTANTIATE_TEST_SUITE_P(InjectedFailures, WakePersistenceStoreRefusalTest,
                         ::testing::Combine(::testing::ValuesIn(refusals),
                                            ::testing::ValuesIn(testing::stateSizes), ::testing::Bool()),
                         testing::refusalCaseName<WakePersistenceStoreRefusalTest::ParamType>);

}  // namespace
}  // namespace tavigo
