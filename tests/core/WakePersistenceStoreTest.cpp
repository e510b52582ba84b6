#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTimeZone>

#include "ScopedEnvironmentVariable.h"
#include "core/store/WakePersistenceStore.h"

namespace tavigo {
namespace {

using C = TriggerCondition;

const QDateTime firstFailure(QDate(2026, 12, 12), QTime(22, 0, 5), QTimeZone::utc());

WakeSessionHistoryEntry historyEntry(int index) {
    const QDateTime start =
        QDateTime(QDate(2026, 12, 1), QTime(8, 0), QTimeZone::utc()).addSecs(-3600 * index);
    return WakeSessionHistoryEntry::make(start, start.addSecs(1800), 1800, "duration", "Manual",
                                         WakeEndReason::durationElapsed, true, true);
}

std::vector<WakeSessionHistoryEntry> history(int count) {
    std::vector<WakeSessionHistoryEntry> entries;
    for (int i = 0; i < count; ++i) {
        entries.push_back(historyEntry(i));
    }
    return entries;
}

// A state that differs from the defaults in every field.
WakePersistedState customState() {
    WakePersistedState state = WakePersistedState::defaults(false);
    state.settings.defaultQuickDurationSeconds = 3600;
    state.settings.triggersEnabled = false;
    state.triggers.push_back(WakeTriggerRule::make(
        QUuid::createUuid(), "Sunum (İnternet)", true, 30, TriggerMatchLogic::any,
        {C::appFrontmost("org.libreoffice.Impress", "Impress"), C::wifiConnected("Ofis")},
        WakePowerPolicy::presentationMode, 5));
    state.history = history(3);
    state.quickPresets = {
        {QUuid::createUuid(), "90 Minutes", "90 Dakika", "90m", WakeSessionMode::duration(5400)}};
    return state;
}

QStringList englishTemplateNames() {
    QStringList names;
    for (const WakeTriggerRule& rule : WakeTriggerRule::defaultTemplates(false)) {
        names << rule.name;
    }
    return names;
}

class WakePersistenceStoreTest : public ::testing::Test {
  protected:
    QTemporaryDir root;
    QString folder = root.filePath("Kelvane/Tavigo");
    QString path = folder + "/state.json";
    QStringList warnings;
    QDateTime now = firstFailure;

    WakePersistenceStore store(int maxHistoryEntries = 500) {
        return WakePersistenceStore(
            path, maxHistoryEntries, [this](const QString& w) { warnings << w; }, [this] { return now; });
    }

    void writeFile(const QByteArray& text) {
        ASSERT_TRUE(QDir().mkpath(folder));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }

    void writeJson(const QJsonObject& json) { writeFile(QJsonDocument(json).toJson()); }

    QByteArray fileText(const QString& name = "state.json") const {
        QFile file(QDir(folder).filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QStringList folderEntries() const {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    static void expectDefaultState(const WakePersistedState& state, const QStringList& ruleNames) {
        EXPECT_EQ(state.schemaVersion, 2);
        EXPECT_EQ(state.settings, WakeSettings{});
        QStringList names;
        for (const WakeTriggerRule& rule : state.triggers) {
            names << rule.name;
        }
        EXPECT_EQ(names, ruleNames);
        EXPECT_TRUE(state.history.empty());
        EXPECT_EQ(state.quickPresets, QuickDurationPreset::defaults());
    }
};

TEST_F(WakePersistenceStoreTest, WithoutAFileLoadsTheDefaultStateAndWritesNothing) {
    QStringList turkishNames;
    for (const WakeTriggerRule& rule : WakeTriggerRule::defaultTemplates(true)) {
        turkishNames << rule.name;
    }
    expectDefaultState(store().load(true), turkishNames);
    expectDefaultState(store().load(false), englishTemplateNames());
    EXPECT_FALSE(QDir(folder).exists());
    EXPECT_TRUE(warnings.isEmpty());
}

TEST_F(WakePersistenceStoreTest, SavedStateLoadsBackEqualAndLeavesOnlyTheStateFile) {
    const WakePersistedState state = customState();
    ASSERT_EQ(store().save(state).status, WakeSaveStatus::saved);
    EXPECT_EQ(folderEntries(), QStringList{"state.json"});

    const QByteArray text = fileText();
    EXPECT_TRUE(text.startsWith("{\n    \"history\": [\n"));
    const QJsonObject json = QJsonDocument::fromJson(text).object();
    EXPECT_EQ(json.keys(), (QStringList{"history", "quickPresets", "schemaVersion", "settings", "triggers"}));
    EXPECT_EQ(store().load(true), state);

    WakePersistedState changed = state;
    changed.history.erase(changed.history.begin());
    ASSERT_EQ(store().save(changed).status, WakeSaveStatus::saved);
    EXPECT_EQ(store().load(true), changed);
    EXPECT_EQ(folderEntries(), QStringList{"state.json"});
    EXPECT_TRUE(warnings.isEmpty());
}

TEST_F(WakePersistenceStoreTest, SaveKeepsOnlyTheNewestHistoryEntries) {
    WakePersistedState state = customState();
    state.history = history(620);
    ASSERT_EQ(store(500).save(state).status, WakeSaveStatus::saved);
    const WakePersistedState written = store().load(false);
    ASSERT_EQ(written.history.size(), 500u);
    EXPECT_EQ(written.history.front(), state.history.front());
    EXPECT_EQ(written.history.back(), state.history[499]);

    ASSERT_EQ(store(10).save(state).status, WakeSaveStatus::saved);
    EXPECT_EQ(store(10).maxHistoryEntries(), 50);
    EXPECT_EQ(store().load(false).history.size(), 50u);
}

TEST_F(WakePersistenceStoreTest, EmptyPresetsAreReplacedByTheBuiltInOnes) {
    WakePersistedState state = customState();
    state.quickPresets.clear();
    ASSERT_EQ(store().save(state).status, WakeSaveStatus::saved);
    EXPECT_EQ(store().load(false).quickPresets, QuickDurationPreset::defaults());
}

TEST_F(WakePersistenceStoreTest, VersionOneIsMigratedAndWrittenBackAtOnce) {
    struct Case {
        int version;
        double storedQuickDuration;
        double loadedQuickDuration;
        bool rewritten;
    };
    const Case cases[] = {{1, 3600, 0, true},
                          {1, 1800, 1800, true},
                          {0, 3600, 0, true},
                          {2, 3600, 3600, false},
                          {3, 3600, 3600, false}};
    for (const Case& c : cases) {
        QJsonObject json = toJson(customState()).toObject();
        QJsonObject settings = json.value("settings").toObject();
        settings.insert("defaultQuickDurationSeconds", c.storedQuickDuration);
        json.insert("settings", settings);
        json.insert("schemaVersion", c.version);
        writeJson(json);
        const QByteArray before = fileText();

        const WakePersistedState loaded = store().load(false);
        EXPECT_EQ(loaded.settings.defaultQuickDurationSeconds, c.loadedQuickDuration) << c.version;
        EXPECT_EQ(loaded.schemaVersion, c.rewritten ? 2 : c.version);
        if (c.rewritten) {
            EXPECT_EQ(fileText(), loaded.toFileText());
        } else {
            EXPECT_EQ(fileText(), before);
        }
    }
    EXPECT_TRUE(warnings.isEmpty());
}

struct BadFile {
    const char* what;
    std::function<void(QJsonObject&)> spoil;
    const char* failedKey;
};

QJsonObject modified(QJsonObject object, const QString& key, const QJsonValue& value) {
    object.insert(key, value);
    return object;
}

TEST_F(WakePersistenceStoreTest, AnUnreadableFileLoadsAsDefaultsAndIsKeptWhenTheNextSaveReplacesIt) {
    const BadFile cases[] = {
        {"missing triggers", [](QJsonObject& j) { j.remove("triggers"); }, "triggers"},
        {"fractional-second date",
         [](QJsonObject& j) {
             QJsonArray entries = j.value("history").toArray();
             entries[1] = modified(entries[1].toObject(), "startedAt", "2026-12-01T07:00:00.5Z");
             j.insert("history", entries);
         },
         "history[1].startedAt"},
        {"value from a newer version",
         [](QJsonObject& j) {
             QJsonArray rules = j.value("triggers").toArray();
             QJsonObject rule = rules[5].toObject();
             rule.insert("conditions", QJsonArray{QJsonObject{{"bluetoothNearby", QJsonObject{}}}});
             rules[5] = rule;
             j.insert("triggers", rules);
         },
         "triggers[5].conditions[0]"},
        {"wrong type", [](QJsonObject& j) { j.insert("schemaVersion", "2"); }, "schemaVersion"},
        {"setting with a wrong type",
         [](QJsonObject& j) {
             j.insert("settings", modified(j.value("settings").toObject(), "menuBarIconTheme", 3));
         },
         "settings.menuBarIconTheme"},
    };
    for (const BadFile& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(folder).removeRecursively();
        warnings.clear();
        QJsonObject json = toJson(customState()).toObject();
        c.spoil(json);
        writeJson(json);
        const QByteArray original = fileText();

        WakePersistenceStore afterFailure = store();
        expectDefaultState(afterFailure.load(false), englishTemplateNames());
        EXPECT_EQ(fileText(), original) << "loading must not touch the file";
        ASSERT_EQ(warnings.size(), 1);
        EXPECT_TRUE(warnings[0].contains(QLatin1StringView(c.failedKey))) << warnings[0].toStdString();

        const WakePersistedState fresh = WakePersistedState::defaults(false);
        ASSERT_EQ(afterFailure.save(fresh).status, WakeSaveStatus::saved);
        EXPECT_EQ(folderEntries(), (QStringList{"state.json", "state.json.unreadable-20261212T220005Z"}));
        EXPECT_EQ(fileText("state.json.unreadable-20261212T220005Z"), original);
        EXPECT_EQ(store().load(false), fresh);

        // Only the first save after the failed load keeps a copy.
        ASSERT_EQ(afterFailure.save(customState()).status, WakeSaveStatus::saved);
        EXPECT_EQ(folderEntries().size(), 2);
    }
}

TEST_F(WakePersistenceStoreTest, InvalidJsonAndUnreadableBytesAreKeptToo) {
    writeFile("{\"history\": [");
    WakePersistenceStore truncated = store();
    expectDefaultState(truncated.load(true), [] {
        QStringList names;
        for (const WakeTriggerRule& rule : WakeTriggerRule::defaultTemplates(true)) {
            names << rule.name;
        }
        return names;
    }());
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].contains("not valid JSON")) << warnings[0].toStdString();
    ASSERT_EQ(truncated.save(customState()).status, WakeSaveStatus::saved);
    EXPECT_EQ(fileText("state.json.unreadable-20261212T220005Z"), "{\"history\": [");

    // A folder where the file should be cannot be read; it cannot be hard-linked either, so it is
    // moved aside.
    QDir(folder).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(path));
    WakePersistenceStore blocked = store();
    expectDefaultState(blocked.load(false), englishTemplateNames());
    EXPECT_EQ(warnings.size(), 2);
    const WakePersistedState saved = customState();
    ASSERT_EQ(blocked.save(saved).status, WakeSaveStatus::saved);
    EXPECT_TRUE(QFileInfo(path + ".unreadable-20261212T220005Z").isDir());
    EXPECT_EQ(store().load(false), saved);
}

TEST_F(WakePersistenceStoreTest, KeepsEveryDistinctUnreadableFileOnce) {
    for (int i = 0; i < 5; ++i) {
        writeFile(QByteArray("broken ") + QByteArray::number(i % 4));
        now = firstFailure.addSecs(i);
        WakePersistenceStore failing = store();
        (void)failing.load(false);
        ASSERT_EQ(failing.save(customState()).status, WakeSaveStatus::saved);
    }
    // The fifth file held the same bytes as the first: it is not kept twice.
    EXPECT_EQ(folderEntries(),
              (QStringList{"state.json", "state.json.unreadable-20261212T220005Z",
                           "state.json.unreadable-20261212T220006Z", "state.json.unreadable-20261212T220007Z",
                           "state.json.unreadable-20261212T220008Z"}));
    EXPECT_EQ(fileText("state.json.unreadable-20261212T220005Z"), "broken 0");

    // Two failures within one second keep both copies.
    now = firstFailure.addSecs(3);
    writeFile("broken again");
    WakePersistenceStore sameSecond = store();
    (void)sameSecond.load(false);
    ASSERT_EQ(sameSecond.save(customState()).status, WakeSaveStatus::saved);
    EXPECT_EQ(fileText("state.json.unreadable-20261212T220008Z"), "broken 3");
    EXPECT_EQ(fileText("state.json.unreadable-20261212T220008Z-2"), "broken again");
}

// A folder left by an earlier fault: the user's file kept once, then an empty state file kept again
// at every start. Trimming by name alone would delete the only copy of the user's bytes.
TEST_F(WakePersistenceStoreTest, RemovesOnlyKeptCopiesThatHoldNothingOfTheirOwn) {
    const WakePersistedState state = customState();
    const QByteArray original =
        state.toFileText().replace("\"schemaVersion\": 2", "\"schemaVersion\": \"3\"");
    writeFile("");
    const auto keep = [this](const QString& stamp, const QByteArray& bytes) {
        QFile file(QDir(folder).filePath("state.json.unreadable-" + stamp));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    keep("20261201T080000Z", original);
    keep("20261202T080000Z", "");
    keep("20261203T080000Z", "older duplicate");
    keep("20261204T080000Z", "");
    keep("20261205T080000Z", "older duplicate");

    WakePersistenceStore emptyFile = store();
    expectDefaultState(emptyFile.load(false), englishTemplateNames());
    ASSERT_EQ(emptyFile.save(state).status, WakeSaveStatus::saved);
    EXPECT_EQ(folderEntries(), (QStringList{"state.json", "state.json.unreadable-20261201T080000Z",
                                            "state.json.unreadable-20261205T080000Z"}));
    EXPECT_EQ(fileText("state.json.unreadable-20261201T080000Z"), original);
    EXPECT_EQ(store().load(false), state);

    // A file whose bytes are kept already is replaced without another copy.
    writeFile(original);
    WakePersistenceStore keptBefore = store();
    (void)keptBefore.load(false);
    ASSERT_EQ(keptBefore.save(state).status, WakeSaveStatus::saved);
    EXPECT_EQ(folderEntries().size(), 3);
    EXPECT_EQ(fileText(), state.toFileText());
}

TEST_F(WakePersistenceStoreTest, ReportsAFolderThatCannotBeCreated) {
    QFile blocker(root.filePath("Kelvane"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const WakeSaveResult result = store().save(customState());
    EXPECT_EQ(result.status, WakeSaveStatus::failed);
    EXPECT_TRUE(result.problem.contains(folder)) << result.problem.toStdString();
}

TEST(WakePersistenceStoreLocation, DefaultsToTheDataHome) {
    QTemporaryDir dataHome;
    const testing::ScopedEnvironmentVariable xdg("XDG_DATA_HOME", QFile::encodeName(dataHome.path()));
    EXPECT_EQ(WakePersistenceStore::defaultFilePath(), dataHome.path() + "/Kelvane/Tavigo/state.json");
    EXPECT_EQ(WakePersistenceStore().filePath(), dataHome.path() + "/Kelvane/Tavigo/state.json");
    EXPECT_EQ(WakePersistenceStore("/elsewhere/s.json").filePath(), "/elsewhere/s.json");
}

}  // namespace
}  // namespace tavigo
