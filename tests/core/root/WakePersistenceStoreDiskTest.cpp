#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>

#include <QTemporaryDir>
#include <cerrno>
#include <limits>

#include "StateSaveScenario.h"

namespace tavigo {
namespace {

using testing::contentsOf;
using testing::FolderContents;
using testing::StateSaveScenario;

// A small tmpfs mounted on a fresh folder for one test and unmounted when the test ends, however it
// ends. Big enough for two states of 200 KiB and an unreadable file beside them.
class TmpfsMount {
  public:
    TmpfsMount() {
        mounted_ =
            folder_.isValid() && ::mount("tmpfs", path(), "tmpfs", 0, "size=2m,nr_inodes=64,mode=0755") == 0;
    }

    ~TmpfsMount() {
        if (mounted_) {
            ::umount2(path(), MNT_DETACH);
        }
    }

    TmpfsMount(const TmpfsMount&) = delete;
    TmpfsMount& operator=(const TmpfsMount&) = delete;

    [[nodiscard]] bool mounted() const { return mounted_; }
    [[nodiscard]] QString filePath(const QString& name) const { return folder_.filePath(name); }

    void remount(unsigned long flags) const {
        ASSERT_EQ(::mount(nullptr, path(), nullptr, MS_REMOUNT | flags, nullptr), 0) << std::strerror(errno);
    }

  private:
    [[nodiscard]] const char* path() const { return encodedPath_.constData(); }

    QTemporaryDir folder_;
    QByteArray encodedPath_ = QFile::encodeName(folder_.path());
    bool mounted_{};
};

// Writes zeros to a file until the disk is full, then gives back `spare` bytes.
void fillSpace(const TmpfsMount& disk, off_t spare) {
    const QByteArray path = QFile::encodeName(disk.filePath("filler"));
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    const QByteArray zeros(64 * 1024, '\0');
    off_t size = 0;
    for (ssize_t n = 0; (n = ::write(fd, zeros.constData(), static_cast<size_t>(zeros.size()))) > 0;) {
        size += n;
    }
    EXPECT_EQ(errno, ENOSPC);
    EXPECT_EQ(::ftruncate(fd, size - spare), 0);
    ::close(fd);
}

// Creates empty files until the disk has no inode left, then gives back `spare` of them.
void fillInodes(const TmpfsMount& disk, int spare) {
    ASSERT_TRUE(QDir().mkpath(disk.filePath("inodes")));
    int count = 0;
    for (;; ++count) {
        QFile file(disk.filePath("inodes/" + QString::number(count)));
        if (!file.open(QIODevice::WriteOnly)) {
            break;
        }
    }
    for (int i = 1; i <= spare; ++i) {
        ASSERT_TRUE(QFile::remove(disk.filePath("inodes/" + QString::number(count - i))));
    }
}

void freeEverything(const TmpfsMount& disk) {
    QFile::remove(disk.filePath("filler"));
    QDir(disk.filePath("inodes")).removeRecursively();
}

constexpr qsizetype unlimited = std::numeric_limits<qsizetype>::max();

struct DiskRefusal {
    const char* name;
    std::function<void(const TmpfsMount&)> refuse;
    std::function<void(const TmpfsMount&)> recover;
    // How many bytes the disk takes; a bigger state fails.
    qsizetype room;
    // The outcome when the state fits.
    WakeSaveStatus whenItFits;
};

void PrintTo(const DiskRefusal& refusal, std::ostream* out) {
    *out << refusal.name;
}

const DiskRefusal refusals[] = {
    {"FullDisk", [](const TmpfsMount& d) { fillSpace(d, 0); }, freeEverything, 0, WakeSaveStatus::failed},
    {"OnePageLeft", [](const TmpfsMount& d) { fillSpace(d, 4096); }, freeEverything, 4096,
     WakeSaveStatus::saved},
    {"NoFreeInodes", [](const TmpfsMount& d) { fillInodes(d, 0); }, freeEverything, unlimited,
     WakeSaveStatus::failed},
    // The new file takes the last inode; on tmpfs a second name for the unreadable file needs one
    // more, so it is moved aside instead.
    {"OneInodeLeft", [](const TmpfsMount& d) { fillInodes(d, 1); }, freeEverything, unlimited,
     WakeSaveStatus::saved},
    {"ReadOnlyMount", [](const TmpfsMount& d) { d.remount(MS_RDONLY); },
     [](const TmpfsMount& d) { d.remount(0); }, unlimited, WakeSaveStatus::failed},
};

class WakePersistenceStoreDiskTest
    : public ::testing::TestWithParam<std::tuple<DiskRefusal, qsizetype, bool>> {
  protected:
    void SetUp() override {
        ASSERT_EQ(::geteuid(), 0u) << "mounting a file system needs root";
        ASSERT_TRUE(disk_.mounted()) << std::strerror(errno);
    }

    TmpfsMount disk_;
};

TEST_P(WakePersistenceStoreDiskTest, SavesTheWholeStateOrFailsLeavingEveryByte) {
    const auto& [refusal, size, withUnreadable] = GetParam();
    const StateSaveScenario scenario(disk_.filePath("Kelvane/Tavigo"), size, withUnreadable);
    WakePersistenceStore store = scenario.prepare();
    const FolderContents before = contentsOf(scenario.folder());
    refusal.refuse(disk_);

    const WakeSaveResult result = store.save(scenario.next());
    const bool fits = scenario.next().toFileText().size() <= refusal.room;
    scenario.expectOutcome(before, result, fits ? refusal.whenItFits : WakeSaveStatus::failed);
    refusal.recover(disk_);
    scenario.expectRecovery(result);
}

INSTANTIATE_TEST_SUITE_P(RealDisks, WakePersistenceStoreDiskTest,
                         ::testing::Combine(::testing::ValuesIn(refusals),
                                            ::testing::ValuesIn(testing::stateSizes), ::testing::Bool()),
                         testing::refusalCaseName<WakePersistenceStoreDiskTest::ParamType>);

// The temporary files that saves cut short by a crash left behind go at the next successful save, and
// nothing else does: not the newer file of a save running at the same moment, not another user's
// file, not a symbolic link, not a name of another pattern.
TEST(WakePersistenceStoreStaleFiles, OnlyASuccessfulSaveRemovesTheStaleTemporaryFiles) {
    ASSERT_EQ(::geteuid(), 0u) << "giving a file to another user needs root";
    constexpr uid_t nobody = 65534;
    QTemporaryDir root;
    const QString path = root.filePath("state.json");
    const auto leave = [&](const QString& name, qint64 ageSeconds, uid_t owner) {
        const QByteArray file = QFile::encodeName(root.filePath(name));
        QFile out(root.filePath(name));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("{\"history\": [");
        out.close();
        ASSERT_EQ(::chown(file.constData(), owner, owner), 0);
        const timespec when{::time(nullptr) - ageSeconds, 0};
        const timespec times[] = {when, when};
        ASSERT_EQ(::utimensat(AT_FDCWD, file.constData(), times, 0), 0);
    };
    leave("state.json.Ab12Cd", 3600, 0);
    leave("state.json.q9Z0aa", 2, 0);
    const QStringList untouched = {"other.json.Ab12Cd",  "state.json.Ab12C",
                                   "state.json.Ab12Cd7", "state.json.Ab-2Cd",
                                   "state.json.Others",  "state.json.Recent",
                                   "state.json.Shared",  "state.json.unreadable-20261101T080000Z"};
    for (const QString& name : untouched) {
        leave(name, 3600, name.endsWith("Others") ? nobody : 0);
    }
    leave("state.json.Recent", -3600, 0);
    ASSERT_EQ(::unlink(QFile::encodeName(root.filePath("state.json.Shared")).constData()), 0);
    ASSERT_EQ(
        ::symlink("state.json.Ab12Cd", QFile::encodeName(root.filePath("state.json.Shared")).constData()), 0);

    WakeStoreSystemCalls readOnly;
    readOnly.createUniqueFile = [](char*) {
        errno = EROFS;
        return -1;
    };
    const FolderContents before = contentsOf(root.path());
    EXPECT_EQ(WakePersistenceStore(path, 500, {}, {}, readOnly).save(testing::stateOfSize(1024, "a")).status,
              WakeSaveStatus::failed);
    EXPECT_EQ(contentsOf(root.path()), before);

    const WakePersistedState state = testing::stateOfSize(1024, "b");
    ASSERT_EQ(WakePersistenceStore(path).save(state).status, WakeSaveStatus::saved);
    QStringList expected = untouched;
    expected << "state.json";
    expected.sort();
    EXPECT_EQ(QDir(root.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name),
              expected);
}

}  // namespace
}  // namespace tavigo
