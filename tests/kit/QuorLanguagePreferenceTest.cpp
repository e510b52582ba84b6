#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <thread>

#include "LanguagePreferenceRig.h"

namespace tavigo {
namespace {

class QuorLanguagePreferenceTest : public ::testing::Test, protected testing::LanguagePreferenceRig {
  protected:
    void SetUp() override {
        QObject::connect(&preference_, &QuorLanguagePreference::languageDidChange,
                         [this](QuorLanguage language) { announced_.push_back(language); });
    }

    std::vector<QuorLanguage> announced_;
};

TEST_F(QuorLanguagePreferenceTest, StoredPreferenceDecidesTheCurrentLanguage) {
    struct Case {
        std::optional<QString> stored;
        QuorLanguage current;
        bool followsSystem;
    };
    const Case cases[] = {
        {std::nullopt, QuorLanguage::ko, true},
        {QStringLiteral("  "), QuorLanguage::ko, true},
        {QStringLiteral(" de \n"), QuorLanguage::de, false},
        {QStringLiteral("pt_PT"), QuorLanguage::ptPT, false},
        {QStringLiteral("SYSTEM"), QuorLanguage::ko, true},
        {QStringLiteral("xx"), QuorLanguage::ko, false},
    };
    for (const Case& c : cases) {
        if (c.stored) {
            storeRaw(*c.stored);
        }
        EXPECT_EQ(preference_.current(), c.current)
            << c.stored.value_or(QStringLiteral("(none)")).toStdString();
        EXPECT_EQ(preference_.isFollowingSystem(), c.followsSystem);
        EXPECT_EQ(preference_.currentSelection(), c.followsSystem
                                                      ? QuorLanguageSelection::system()
                                                      : QuorLanguageSelection::explicitLanguage(c.current));
    }
    storeRaw(QStringLiteral(" tr "));
    EXPECT_EQ(preference_.storedPreferenceCode(), u"tr");
}

TEST_F(QuorLanguagePreferenceTest, SetCurrentStoresTheCodeAndAnnounces) {
    preference_.setCurrent(QuorLanguage::zhHant);
    EXPECT_EQ(storedRaw(), u"zh-Hant");
    EXPECT_EQ(preference_.current(), QuorLanguage::zhHant);
    // Another object of the process sees the change at once.
    QuorLanguagePreference other(store_, settingsFile_);
    EXPECT_EQ(other.current(), QuorLanguage::zhHant);

    preference_.setFollowSystem();
    EXPECT_EQ(storedRaw(), u"system");
    EXPECT_EQ(announced_, (std::vector{QuorLanguage::zhHant, QuorLanguage::ko}));
}

TEST_F(QuorLanguagePreferenceTest, SetCurrentInsideFollowSystemKeepsSystemStored) {
    preference_.setCurrent(QuorLanguage::fr);
    preference_.applyFollowSystem([this] {
        preference_.setCurrent(preference_.current());
        preference_.setCurrent(QuorLanguage::de);
    });
    EXPECT_EQ(storedRaw(), u"system");
    EXPECT_TRUE(preference_.isFollowingSystem());
    EXPECT_EQ(announced_,
              (std::vector{QuorLanguage::fr, QuorLanguage::ko, QuorLanguage::ko, QuorLanguage::de}));
    // Once the body has run, choices are stored again.
    preference_.setCurrent(QuorLanguage::de);
    EXPECT_EQ(storedRaw(), u"de");
}

TEST_F(QuorLanguagePreferenceTest, SetCurrentPreloadsTheCatalog) {
    QFile file(QDir(folder_.path()).filePath(QStringLiteral("it.json")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"Stop": "Ferma"})");
    file.close();
    preference_.setCurrent(QuorLanguage::it);
    // Preloaded: a later change on disk is not seen until the cache is emptied.
    ASSERT_TRUE(file.remove());
    EXPECT_EQ(store_.resolve(QStringLiteral("Stop"), {}, QuorLanguage::it), QStringLiteral("Ferma"));
}

TEST(QuorLanguagePreferenceThreads, ChangeOnAWorkerThreadReachesAReceiverOnTheMainThread) {
    int argc = 1;
    char name[] = "tavigo_kit_tests";
    char* argv[] = {name, nullptr};
    QCoreApplication application(argc, argv);
    QTemporaryDir folder;
    QuorLocalizationStore store({}, QuorCatalogFolders{folder.path(), {}, {}});
    QuorLanguagePreference preference(store, QDir(folder.path()).filePath(QStringLiteral("Tavigo.conf")));
    QObject receiver;
    std::optional<QuorLanguage> received;
    std::thread::id receivedOn;
    QObject::connect(&preference, &QuorLanguagePreference::languageDidChange, &receiver,
                     [&](QuorLanguage language) {
                         received = language;
                         receivedOn = std::this_thread::get_id();
                         application.quit();
                     });
    std::thread worker([&preference] { preference.setCurrent(QuorLanguage::fi); });
    worker.join();
    QTimer::singleShot(10000, &application, &QCoreApplication::quit);
    application.exec();
    EXPECT_EQ(received, QuorLanguage::fi);
    EXPECT_EQ(receivedOn, std::this_thread::get_id());
}

TEST(QuorLanguagePreferenceLocation, StandardSettingsFileIsTheAppsQSettings) {
    QTemporaryDir configHome;
    const testing::ScopedEnvironmentVariable home("XDG_CONFIG_HOME", configHome.path().toUtf8());
    EXPECT_EQ(QuorLanguagePreference::standardSettingsFile(),
              configHome.path() + QStringLiteral("/Kelvane/Tavigo.conf"));
}

}  // namespace
}  // namespace tavigo
