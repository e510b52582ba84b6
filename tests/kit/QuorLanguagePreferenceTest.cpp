#include <gtest/gtest.h>

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

#include "kit/localization/QuorLanguagePreference.h"
#include "kit/localization/QuorLocalizationStore.h"

namespace tavigo {
namespace {

class QuorLanguagePreferenceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The system prefers Korean in every test here.
        qputenv("LANGUAGE", "");
        qputenv("LC_ALL", "ko_KR.UTF-8");
        QObject::connect(&preference_, &QuorLanguagePreference::languageDidChange,
                         [this](QuorLanguage language) { announced_.push_back(language); });
    }

    void TearDown() override {
        qunsetenv("LANGUAGE");
        qunsetenv("LC_ALL");
    }

    void storeRaw(const QString& value) {
        QSettings settings(settingsFile_, QSettings::IniFormat);
        settings.setValue(QLatin1StringView(QuorLanguagePreference::defaultsKey), value);
    }

    QString storedRaw() const {
        return QSettings(settingsFile_, QSettings::IniFormat)
            .value(QLatin1StringView(QuorLanguagePreference::defaultsKey))
            .toString();
    }

    QTemporaryDir folder_;
    QString settingsFile_ = QDir(folder_.path()).filePath(QStringLiteral("Tavigo.conf"));
    QuorLocalizationStore store_{{}, QuorCatalogFolders{folder_.path(), {}, {}}};
    QuorLanguagePreference preference_{store_, settingsFile_};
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

TEST(QuorLanguagePreferenceLocation, StandardSettingsFileIsTheAppsQSettings) {
    QTemporaryDir configHome;
    qputenv("XDG_CONFIG_HOME", configHome.path().toUtf8());
    EXPECT_EQ(QuorLanguagePreference::standardSettingsFile(),
              configHome.path() + QStringLiteral("/Kelvane/Tavigo.conf"));
}

}  // namespace
}  // namespace tavigo
