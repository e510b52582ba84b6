#include <gtest/gtest.h>

#include <QFile>

#include "core/store/WakePersistedState.h"

namespace tavigo {
namespace {

QByteArray fixture(const char* name) {
    QFile file(QStringLiteral(TAVIGO_TEST_FIXTURES "/state/") + QLatin1StringView(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Each fixture is a complete state file with every condition kind; writing what was read must give
// the same bytes (keys sorted at every level, four-space indentation). The file written before
// while-process sessions existed reads as it always did; the one that holds them (a finished
// session and a preset) reads and writes back whole.
TEST(WakePersistedState, AStoredFileReadsAndWritesBackByteForByte) {
    struct Case {
        const char* file;
        QStringList historyModeKeys;
        std::vector<WakeSessionMode> presetModes;
    };
    const Case cases[] = {
        {"state-v2.json",
         {QStringLiteral("duration")},
         {WakeSessionMode::duration(900), WakeSessionMode::duration(1800)}},
        {"state-v2-while-process.json",
         {QStringLiteral("whileProcessRunning"), QStringLiteral("duration")},
         {WakeSessionMode::whileProcessRunning(31337, QStringLiteral("make -j2")),
          WakeSessionMode::duration(900), WakeSessionMode::duration(1800)}},
    };
    for (const Case& c : cases) {
        const QByteArray text = fixture(c.file);
        ASSERT_FALSE(text.isEmpty()) << c.file;
        const JsonResult<WakePersistedState> state = WakePersistedState::fromFileText(text);
        ASSERT_TRUE(state.ok()) << c.file << ": " << state.error().description().toStdString();
        EXPECT_EQ(state->toFileText(), text) << c.file;

        EXPECT_EQ(state->schemaVersion, 2);
        ASSERT_EQ(state->triggers.size(), 3u);
        const WakeTriggerRule& custom = state->triggers[2];
        EXPECT_EQ(custom.name, "Sunum");
        EXPECT_EQ(custom.matchLogic, TriggerMatchLogic::any);
        ASSERT_EQ(custom.conditions.size(), 12u);
        EXPECT_EQ(custom.conditions[6].id(), "sched:[2, 4, 6]:22:30-6:0");
        EXPECT_EQ(custom.conditions[5], TriggerCondition::wifiConnected());
        QStringList modeKeys;
        for (const WakeSessionHistoryEntry& entry : state->history) {
            modeKeys << entry.modeKey;
        }
        EXPECT_EQ(modeKeys, c.historyModeKeys) << c.file;
        EXPECT_EQ(state->history.back().originLabel, "Trigger: Sunum");
        std::vector<WakeSessionMode> presetModes;
        for (const QuickDurationPreset& preset : state->quickPresets) {
            presetModes.push_back(preset.mode);
        }
        EXPECT_EQ(presetModes, c.presetModes) << c.file;
    }
}

TEST(WakePersistedState, OnlyAnObjectWithEveryKeyIsAStateFile) {
    const char* cases[] = {
        "",
        "[]",
        "null",
        "2",
        "{}",
        R"({"history":[],"quickPresets":[],"schemaVersion":2,"settings":{}})",
        R"({"history":[],"quickPresets":[],"schemaVersion":2.5,"settings":{},"triggers":[]})"};
    for (const char* text : cases) {
        EXPECT_FALSE(WakePersistedState::fromFileText(text).ok()) << text;
    }
    const JsonResult<WakePersistedState> minimal = WakePersistedState::fromFileText(
        R"({"history":[],"quickPresets":[],"schemaVersion":7,"settings":{},"triggers":[]})");
    ASSERT_TRUE(minimal.ok());
    EXPECT_EQ(*minimal, (WakePersistedState{7, WakeSettings{}, {}, {}, {}}));
}

}  // namespace
}  // namespace tavigo
