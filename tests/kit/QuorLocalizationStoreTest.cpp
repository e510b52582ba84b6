#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <thread>

#include "ScopedEnvironmentVariable.h"
#include "kit/localization/QuorLocalizationStore.h"

namespace tavigo {
namespace {

const QString fixtures = QStringLiteral(TAVIGO_TEST_FIXTURES "/localization");

QuorCatalogFolders fixtureFolders() {
    return QuorCatalogFolders{fixtures + QStringLiteral("/suite"), fixtures + QStringLiteral("/bundle"), {}};
}

void writeFile(const QString& path, const QByteArray& contents) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(contents), contents.size());
}

class QuorLocalizationStoreTest : public ::testing::Test {
  protected:
    QString resolve(const char* en, QuorLanguage language, const char* tr = "") {
        return store_.resolve(QString::fromUtf8(en), QString::fromUtf8(tr), language);
    }

    QString temporaryFile(const QString& name, const QByteArray& contents) {
        const QString path = QDir(temporary_.path()).filePath(name);
        writeFile(path, contents);
        return path;
    }

    QTemporaryDir temporary_;
    QuorLocalizationStore store_{{}, fixtureFolders()};
};

TEST_F(QuorLocalizationStoreTest, EnglishAndTurkishComeFromThePair) {
    EXPECT_EQ(resolve("Awake", QuorLanguage::tr, "Uyanık"), QStringLiteral("Uyanık"));
    EXPECT_EQ(resolve("Awake", QuorLanguage::tr, ""), QStringLiteral("Awake"));
    EXPECT_EQ(resolve("Awake", QuorLanguage::en, "Uyanık"), QStringLiteral("Awake"));
    // English ignores catalogs, even where one has the text.
    EXPECT_EQ(resolve("Stop", QuorLanguage::en, "Durdur"), QStringLiteral("Stop"));
}

TEST_F(QuorLocalizationStoreTest, FlatCatalogMergedOverTheFolders) {
    EXPECT_EQ(resolve("Stop", QuorLanguage::fr), QStringLiteral("Arrêter"));
    // The bundle's catalog ranks above the shared folder's.
    EXPECT_EQ(resolve("Settings", QuorLanguage::fr), QStringLiteral("Réglages"));
    // An empty translation is no translation: the shared folder's entry shows through.
    EXPECT_EQ(resolve("History", QuorLanguage::fr), QStringLiteral("Historique"));
    EXPECT_EQ(resolve("Quit", QuorLanguage::fr), QStringLiteral("Quit"));
}

// German: a compressed pack with a template in the app's folder, beside a plain file that must not be
// read, and a pack with more templates in the shared "Custom" folder.
TEST_F(QuorLocalizationStoreTest, CompressedPackAndCustomTemplates) {
    struct Case {
        const char* english;
        const char* expected;
    };
    const Case cases[] = {
        {"Stop", "Stoppen"},
        {"Dashboard", "Dashboard"},
        {"Triggers", "Auslöser"},
        {"Settings", "Optionen"},
        {"Battery", "Akku"},
        {"Extended session by +25 min", "Sitzung um +25 min verlängert"},
        {"Rule Night shift started", "Regel Night shift gestartet"},
        {"Rule started", "Rule started"},
        {"45 minutes left", "Noch 45 Minuten"},
        {"Copy notes.txt to Backup", "notes.txt nach Backup kopieren"},
        {"Moved 3 of 5 files to Archive", "Archive: 3 von 5 Dateien verschoben"},
        {"Renamed {1} to B", "B (vorher {1})"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(resolve(c.english, QuorLanguage::de), QString::fromUtf8(c.expected)) << c.english;
    }
}

TEST_F(QuorLocalizationStoreTest, MissingCatalogGivesEnglish) {
    EXPECT_EQ(resolve("Stop", QuorLanguage::es, "Durdur"), QStringLiteral("Stop"));
    EXPECT_TRUE(store_.catalog(QuorLanguage::es)->isEmpty());
}

TEST_F(QuorLocalizationStoreTest, PortugueseOfPortugalFallsBackToBrazil) {
    EXPECT_EQ(resolve("Keep Awake", QuorLanguage::ptPT), QStringLiteral("Manter desperto"));
    EXPECT_EQ(resolve("Stop", QuorLanguage::ptPT), QStringLiteral("Parar"));
    EXPECT_EQ(resolve("Keep Awake", QuorLanguage::ptBR), QStringLiteral("Manter acordado"));
    EXPECT_EQ(resolve("Quit", QuorLanguage::ptPT), QStringLiteral("Quit"));
}

TEST_F(QuorLocalizationStoreTest, CustomOverridesWinInEveryLanguage) {
    const QString pack =
        temporaryFile(QStringLiteral("mine.json"),
                      R"({"Awake": "Wide awake", "Stop": "Halt", "menu.quit": "Leave", "Quit": ""})");
    const Result<qsizetype, QString> loaded = store_.loadJSONPack(pack);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(*loaded, 4);
    EXPECT_EQ(resolve("Awake", QuorLanguage::tr, "Uyanık"), QStringLiteral("Wide awake"));
    EXPECT_EQ(resolve("Awake", QuorLanguage::en), QStringLiteral("Wide awake"));
    EXPECT_EQ(resolve("Stop", QuorLanguage::fr), QStringLiteral("Halt"));
    EXPECT_EQ(store_.resolve(QStringLiteral("Quit"), QStringLiteral("Çık"), QuorLanguage::tr,
                             QStringLiteral("menu.quit")),
              QStringLiteral("Leave"));
    EXPECT_EQ(resolve("Quit", QuorLanguage::tr, "Çık"), QStringLiteral("Çık"));

    store_.clearCustomPack();
    EXPECT_EQ(resolve("Awake", QuorLanguage::tr, "Uyanık"), QStringLiteral("Uyanık"));
}

TEST_F(QuorLocalizationStoreTest, CustomPackMayBeAPackAndABadOneChangesNothing) {
    const QString pack =
        temporaryFile(QStringLiteral("pack.json"),
                      R"({"code": "en", "strings": {"Awake": "Alert"}, "templates": {"A {0}": "B {0}"}})");
    ASSERT_TRUE(store_.loadJSONPack(pack));
    EXPECT_EQ(resolve("Awake", QuorLanguage::en), QStringLiteral("Alert"));

    const QString broken = temporaryFile(QStringLiteral("broken.json"), R"({"strings": [1, 2]})");
    const Result<qsizetype, QString> refused = store_.loadJSONPack(broken);
    ASSERT_FALSE(refused);
    EXPECT_TRUE(refused.error().contains(u"strings")) << refused.error().toStdString();
    EXPECT_FALSE(store_.loadJSONPack(temporaryFile(QStringLiteral("text.json"), "not json")));
    EXPECT_FALSE(store_.loadJSONPack(QDir(temporary_.path()).filePath(QStringLiteral("absent.json"))));
    EXPECT_EQ(resolve("Awake", QuorLanguage::en), QStringLiteral("Alert"));
}

TEST_F(QuorLocalizationStoreTest, CustomPackMayBeCompressed) {
    const Result<qsizetype, QString> loaded =
        store_.loadJSONPack(fixtures + QStringLiteral("/custom-pack.json.LZFSE"));
    ASSERT_TRUE(loaded) << loaded.error().toStdString();
    EXPECT_EQ(*loaded, 9);
    EXPECT_EQ(resolve("Quit", QuorLanguage::fr), QStringLiteral("Beenden"));

    const Result<qsizetype, QString> refused =
        store_.loadJSONPack(temporaryFile(QStringLiteral("bad.lzfse"), "bvxN not a stream"));
    ASSERT_FALSE(refused);
    EXPECT_EQ(resolve("Quit", QuorLanguage::fr), QStringLiteral("Beenden"));
}

TEST_F(QuorLocalizationStoreTest, CatalogsAreCachedUntilReloadedOrAFolderIsRegistered) {
    QuorLocalizationStore store({}, QuorCatalogFolders{temporary_.path(), {}, {}});
    EXPECT_EQ(store.resolve(QStringLiteral("Stop"), {}, QuorLanguage::it), QStringLiteral("Stop"));
    temporaryFile(QStringLiteral("it.json"), R"({"Stop": "Ferma"})");
    EXPECT_EQ(store.resolve(QStringLiteral("Stop"), {}, QuorLanguage::it), QStringLiteral("Stop"));
    store.reloadCatalogs();
    EXPECT_EQ(store.resolve(QStringLiteral("Stop"), {}, QuorLanguage::it), QStringLiteral("Ferma"));

    const QString first = QDir(temporary_.path()).filePath(QStringLiteral("first"));
    const QString second = QDir(temporary_.path()).filePath(QStringLiteral("second"));
    ASSERT_TRUE(QDir().mkpath(first) && QDir().mkpath(second));
    writeFile(first + QStringLiteral("/it.json"), R"({"Stop": "Basta"})");
    writeFile(second + QStringLiteral("/it.json"), R"({"Stop": "Alt"})");
    store.registerSearchDirectory(second);
    store.registerSearchDirectory(first);
    EXPECT_EQ(store.resolve(QStringLiteral("Stop"), {}, QuorLanguage::it), QStringLiteral("Basta"));
    store.registerSearchDirectory(second);
    EXPECT_EQ(store.candidateFolders(),
              (QStringList{first, second, temporary_.path() + QStringLiteral("/Custom"), temporary_.path()}));
}

TEST_F(QuorLocalizationStoreTest, UnusableFilesAreSkipped) {
    QuorLocalizationStore store({}, QuorCatalogFolders{temporary_.path(), {}, {}});
    ASSERT_TRUE(QDir().mkpath(store.customLanguagePacksDirectory()));
    temporaryFile(QStringLiteral("nl.json"), R"({"Stop": "Stoppen"})");
    writeFile(store.customLanguagePacksDirectory() + QStringLiteral("/nl.json.lzfse"), "not compressed");
    writeFile(store.customLanguagePacksDirectory() + QStringLiteral("/nl.json"), R"(["a list"])");
    temporaryFile(QStringLiteral("sv.json"), R"({"Stop": 5})");
    EXPECT_EQ(store.resolve(QStringLiteral("Stop"), {}, QuorLanguage::nl), QStringLiteral("Stoppen"));
    EXPECT_EQ(store.resolve(QStringLiteral("Stop"), {}, QuorLanguage::sv), QStringLiteral("Stop"));
}

TEST_F(QuorLocalizationStoreTest, ResolvesFromManyThreadsWhileTheCacheIsEmptied) {
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([this, &wrong] {
            for (int i = 0; i < 200; ++i) {
                wrong += resolve("Stop", QuorLanguage::ptPT) != QStringLiteral("Parar");
                wrong += resolve("Stop", QuorLanguage::fr) != QStringLiteral("Arrêter");
                wrong += resolve("Copy a to b", QuorLanguage::de) != QStringLiteral("a nach b kopieren");
            }
        });
    }
    for (int i = 0; i < 50; ++i) {
        store_.reloadCatalogs();
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(wrong, 0);
}

TEST(QuorLocalizationStoreShared, QuorTextUsesTheSharedStore) {
    QTemporaryDir dataHome;
    const testing::ScopedEnvironmentVariable home("XDG_DATA_HOME", dataHome.path().toUtf8());
    QuorLocalizationStore& store = QuorLocalizationStore::shared();
    EXPECT_EQ(&store, &QuorLocalizationStore::shared());
    EXPECT_EQ(store.sharedSuiteLocalizationsDirectory(),
              dataHome.path() + QStringLiteral("/Kelvane/Localizations"));
    EXPECT_EQ(store.customLanguagePacksDirectory(),
              dataHome.path() + QStringLiteral("/Kelvane/Localizations/Custom"));
    ASSERT_TRUE(QDir().mkpath(store.customLanguagePacksDirectory()));
    writeFile(store.customLanguagePacksDirectory() + QStringLiteral("/ja.json"),
              R"({"Awake": "起きている"})");
    EXPECT_EQ(quorText(QStringLiteral("Awake"), QStringLiteral("Uyanık"), QuorLanguage::ja),
              QStringLiteral("起きている"));
    EXPECT_EQ(quorText(QStringLiteral("Awake"), QStringLiteral("Uyanık"), QuorLanguage::tr),
              QStringLiteral("Uyanık"));
}

}  // namespace
}  // namespace tavigo
