#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimeZone>
#include <csignal>
#include <thread>

#include "core/store/WakePersistenceStore.h"

namespace tavigo {
namespace {

// A state big enough that a save takes a while, built the same way in the parent and the child.
WakePersistedState bulkyState(const QString& variant) {
    const QUuid space = QUuid::fromString(QStringLiteral("6F0C1C3E-2C7A-4E2B-9B1E-3D1B2A9C5E77"));
    WakePersistedState state = WakePersistedState::defaults(false);
    for (WakeTriggerRule& rule : state.triggers) {
        rule.id = QUuid::createUuidV5(space, rule.name);
        rule.name += u' ' + variant;
    }
    for (QuickDurationPreset& preset : state.quickPresets) {
        preset.id = QUuid::createUuidV5(space, preset.titleEN);
    }
    const QDateTime start(QDate(2026, 12, 1), QTime(8, 0), QTimeZone::utc());
    for (int i = 0; i < 500; ++i) {
        WakeSessionHistoryEntry entry = WakeSessionHistoryEntry::make(
            start.addSecs(-3600 * i), start.addSecs(-3600 * i + 600), 600, "duration", "Trigger: " + variant,
            WakeEndReason::durationElapsed, true, true);
        entry.id = QUuid::createUuidV5(space, variant + QString::number(i));
        state.history.push_back(entry);
    }
    return state;
}

// Saves the two states in turn until killed; tells the parent through `ready` once the first save
// is done.
[[noreturn]] void saveUntilKilled(const QString& path, int ready) {
    WakePersistenceStore store(path);
    const WakePersistedState states[] = {bulkyState("A"), bulkyState("B")};
    for (int i = 0;; i = 1 - i) {
        if (!store.save(states[i]).written()) {
            _exit(1);
        }
        if (ready >= 0) {
            (void)::write(ready, "!", 1);
            ::close(ready);
            ready = -1;
        }
    }
}

TEST(WakePersistenceStoreCrash, AKilledSaveLeavesTheOldOrTheNewCompleteFile) {
    QTemporaryDir root;
    const QString path = root.filePath("state.json");
    const WakePersistedState a = bulkyState("A");
    const WakePersistedState b = bulkyState("B");
    ASSERT_EQ(WakePersistenceStore(path).save(a).status, WakeSaveStatus::saved);

    for (int run = 0; run < 20; ++run) {
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeEnds[0]);
            saveUntilKilled(path, pipeEnds[1]);
        }
        ::close(pipeEnds[1]);
        char signal = 0;
        ASSERT_EQ(::read(pipeEnds[0], &signal, 1), 1) << "the child failed before its first save";
        ::close(pipeEnds[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(QRandomGenerator::global()->bounded(60000)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped saving by itself";

        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "run " << run;
        const JsonResult<WakePersistedState> state = WakePersistedState::fromFileText(file.readAll());
        ASSERT_TRUE(state.ok()) << "run " << run << ": " << state.error().description().toStdString();
        EXPECT_TRUE(*state == a || *state == b) << "run " << run;
    }

    // A kill may leave the temporary file of its save behind; every later save removes those older
    // than itself. Only the last kill's file may remain, should it share the final save's clock tick.
    ASSERT_EQ(WakePersistenceStore(path).save(a).status, WakeSaveStatus::saved);
    const QStringList left = QDir(root.path()).entryList(QDir::Files | QDir::Hidden);
    EXPECT_TRUE(left.contains("state.json"));
    EXPECT_LE(left.size(), 2) << left.join(' ').toStdString();
}

}  // namespace
}  // namespace tavigo
