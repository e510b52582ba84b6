#include <gtest/gtest.h>

#include <QFile>

#include "core/store/WakePersistedState.h"

namespace tavigo {
namespace {

QByteArray fixture(const char* name) {
    QFile file(QStringLiteral(TAVIGO_TEST_FIXTURES "/state/") + QLatin1StringView(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The fixture is a complete state file with every condition kind; writing what was read must give
// the same bytes (keys sorted at every level, four-space indentation).
TEST(WakePersistedState, AStoredFileReadsAndWritesBackByteForByte) {
    const QByteArray text = fixture("state-v2.json");
    ASSERT_FALSE(text.isEmpty());
    const JsonResult<WakePersistedState> state = WakePersistedState::fromFileText(text);
    ASSERT_TRUE(state.ok()) << state.error().description().toStdString();
    EXPECT_EQ(state->toFileText(), text);

    EXPECT_EQ(state->schemaVersion, 2);
    ASSERT_EQ(state->triggers.size(), 3u);
    const WakeTriggerRule& custom = state->triggers[2];
    EXPECT_EQ(custom.name, "Sunum");
    EXPECT_EQ(custom.matchLogic, TriggerMatchLogic::any);
    ASSERT_EQ(custom.conditions.size(), 12u);
    EXPECT_EQ(custom.conditions[6].id(), "sched:[2, 4, 6]:22:30-6:0");
    EXPECT_EQ(custom.conditions[5], TriggerCondition::wifiConnected());
    ASSERT_EQ(state->history.size(), 1u);
    EXPECT_EQ(state->history[0].originLabel, "Trigger: Sunum");
    EXPECT_EQ(state->quickPresets.size(), 2u);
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
