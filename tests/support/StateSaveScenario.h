#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimeZone>
#include <map>
#include <ostream>

#include "core/store/KeptStateCopy.h"
#include "core/store/WakePersistenceStore.h"

namespace tavigo {

inline void PrintTo(WakeSaveStatus status, std::ostream* out) {
    const char* names[] = {"saved", "savedDurabilityUnconfirmed", "failed"};
    *out << names[static_cast<int>(status)];
}

namespace testing {

// The sizes every refusal of the disk is tried with: the smallest state there is (1.2 KiB), one like
// the default rules with some history, and one with a long history.
inline constexpr qsizetype stateSizes[] = {1024, 16 * 1024, 200 * 1024};

// A state whose file text is at least `size` bytes, grown by history entries; `variant` makes two
// states of one size differ in every entry.
inline WakePersistedState stateOfSize(qsizetype size, const QString& variant) {
    const QDateTime start(QDate(2026, 12, 1), QTime(8, 0), QTimeZone::utc());
    const auto withEntries = [&](qsizetype count) {
        WakePersistedState state;
        for (qsizetype i = 0; i < count; ++i) {
            const QDateTime began = start.addSecs(-3600 * i);
            state.history.push_back(WakeSessionHistoryEntry::make(
                began, began.addSecs(600), 600, "duration", "Trigger: " + variant,
                WakeEndReason::durationElapsed, true, true));
        }
        return state;
    };
    const qsizetype empty = withEntries(0).toFileText().size();
    const qsizetype perEntry = withEntries(1).toFileText().size() - empty;
    qsizetype count = std::max<qsizetype>(0, (size - empty) / perEntry);
    while (withEntries(count).toFileText().size() < size) {
        ++count;
    }
    return withEntries(count);
}

// "<refusal>_<size>KiB[_WithUnreadableFile]": the name of one case of a table of disk refusals, each
// case a refusal (with a `name`), a state size and whether an unreadable file is in the way.
template <class Case>
std::string refusalCaseName(const ::testing::TestParamInfo<Case>& info) {
    const auto& [refusal, size, withUnreadable] = info.param;
    return std::string(refusal.name) + "_" + std::to_string(size / 1024) + "KiB" +
           (withUnreadable ? "_WithUnreadableFile" : "");
}

// Every entry of a folder with its bytes; a sub-folder's or unreadable entry's bytes are empty.
using FolderContents = std::map<QString, QByteArray>;

inline FolderContents contentsOf(const QString& folder) {
    FolderContents contents;
    for (const QString& name :
         QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        QFile file(QDir(folder).filePath(name));
        contents[name] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    return contents;
}

// A folder as a save finds it: "state.json" written by an earlier save, or, with `withUnreadable`,
// an unreadable one (a newer version's file, as big as the state) beside a copy an earlier start kept.
// The store is loaded first, as the application does, so that it knows the file is unreadable.
class StateSaveScenario {
  public:
    StateSaveScenario(const QString& folder, qsizetype size, bool withUnreadable)
        : folder_(folder),
          path_(folder + "/state.json"),
          withUnreadable_(withUnreadable),
          next_(stateOfSize(size, "next")) {
        const QByteArray previous = stateOfSize(size, "previous").toFileText();
        previous_ = withUnreadable
                        ? QByteArray(previous).replace("\"schemaVersion\": 2", "\"schemaVersion\": \"3\"")
                        : previous;
    }

    // Writes the files, and returns a loaded store that saves through `calls`.
    WakePersistenceStore prepare(const WakeStoreSystemCalls& calls = {}) const {
        EXPECT_TRUE(QDir().mkpath(folder_));
        write(path_, previous_);
        if (withUnreadable_) {
            write(earlierCopyPath(), "{\"history\": [");
        }
        return loadedStore(calls);
    }

    const WakePersistedState& next() const { return next_; }
    const QString& folder() const { return folder_; }

    // After a save that ended in `result`: either it failed and the folder is exactly as `before`, or
    // the file is the next state whole and every byte the folder held is still there, the unreadable
    // file's under a kept name. Nothing else is left behind.
    void expectOutcome(const FolderContents& before, const WakeSaveResult& result,
                       WakeSaveStatus expected) const {
        EXPECT_EQ(result.status, expected) << result.problem.toStdString();
        EXPECT_EQ(result.problem.isEmpty(), result.status == WakeSaveStatus::saved)
            << result.problem.toStdString();
        FolderContents after = contentsOf(folder_);
        if (!result.written()) {
            EXPECT_EQ(after, before) << "a failed save must leave the folder byte for byte";
            return;
        }
        EXPECT_EQ(after["state.json"], next_.toFileText()) << "the new state must be whole";
        after.erase("state.json");
        FolderContents kept = before;
        kept.erase("state.json");
        for (const auto& [name, bytes] : kept) {
            EXPECT_EQ(after[name], bytes) << name.toStdString() << " was lost";
            after.erase(name);
        }
        if (withUnreadable_) {
            ASSERT_EQ(after.size(), 1u);
            EXPECT_TRUE(after.begin()->first.startsWith(keptCopyPrefix("state.json")));
            EXPECT_EQ(after.begin()->second, previous_) << "the unreadable file must be kept";
        } else {
            EXPECT_TRUE(after.empty()) << after.begin()->first.toStdString() << " was left behind";
        }
    }

    // Starts again once the disk has recovered and saves: the new state is written whole, and an
    // unreadable file that a failed save left in place is kept now.
    void expectRecovery(const WakeSaveResult& firstSave) const {
        const FolderContents before = contentsOf(folder_);
        const WakeSaveResult result = loadedStore({}).save(next_);
        if (withUnreadable_ && !firstSave.written()) {
            expectOutcome(before, result, WakeSaveStatus::saved);
            return;
        }
        FolderContents expected = before;
        expected["state.json"] = next_.toFileText();
        EXPECT_EQ(result.status, WakeSaveStatus::saved) << result.problem.toStdString();
        EXPECT_EQ(contentsOf(folder_), expected);
    }

  private:
    WakePersistenceStore loadedStore(const WakeStoreSystemCalls& calls) const {
        WakePersistenceStore store(path_, 5000, {}, {}, calls);
        (void)store.load(false);
        return store;
    }

    static void write(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    QString earlierCopyPath() const { return keptCopyPrefix(path_) + "20261101T080000Z"; }

    QString folder_;
    QString path_;
    bool withUnreadable_;
    WakePersistedState next_;
    QByteArray previous_;
};

}  // namespace testing
}  // namespace tavigo
