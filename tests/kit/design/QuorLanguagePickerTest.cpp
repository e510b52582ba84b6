#include <gtest/gtest.h>

#include <QLabel>
#include <QSignalSpy>

#include "../LanguagePreferenceRig.h"
#include "WidgetApplication.h"
#include "kit/design/QuorLanguageEnvironment.h"
#include "kit/design/QuorLanguagePicker.h"

namespace tavigo {
namespace {

// The system prefers Korean in every test here.
class QuorLanguagePickerTest : public ::testing::Test, protected testing::LanguagePreferenceRig {
  protected:
    void SetUp() override { testing::widgetApplication(); }

    int indexOf(QuorLanguagePicker& picker, QuorLanguage language) const {
        return picker.menu()->findData(quorLanguageCode(language));
    }
};

TEST_F(QuorLanguagePickerTest, SystemChoiceStoresSystemAndBindsTheSystemLanguage) {
    preference_.setCurrent(QuorLanguage::de);
    QuorLanguagePicker picker(preference_, QuorLanguage::de);
    // An owner that mirrors the chosen language into the preference, as the app's state does.
    QObject::connect(&picker, &QuorLanguagePicker::languageChosen, &preference_,
                     &QuorLanguagePreference::setCurrent);
    QSignalSpy chosen(&picker, &QuorLanguagePicker::languageChosen);

    picker.menu()->activated(0);

    EXPECT_EQ(storedRaw(), QStringLiteral("system"));
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.front().front().value<QuorLanguage>(), QuorLanguage::ko);
    EXPECT_EQ(picker.language(), QuorLanguage::ko);
    EXPECT_TRUE(picker.isFollowingSystem());
    EXPECT_EQ(picker.menu()->currentIndex(), 0);
}

TEST_F(QuorLanguagePickerTest, LanguageChoiceStoresItsCode) {
    QuorLanguagePicker picker(preference_, QuorLanguage::ko);
    QSignalSpy chosen(&picker, &QuorLanguagePicker::languageChosen);
    picker.menu()->activated(indexOf(picker, QuorLanguage::tr));

    EXPECT_EQ(storedRaw(), QStringLiteral("tr"));
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.front().front().value<QuorLanguage>(), QuorLanguage::tr);
    EXPECT_FALSE(picker.isFollowingSystem());
    EXPECT_EQ(picker.menu()->currentIndex(), indexOf(picker, QuorLanguage::tr));
}

TEST_F(QuorLanguagePickerTest, ListsSystemDividerAndEveryLanguageInTheBoundLanguage) {
    QuorLanguagePicker picker(preference_, QuorLanguage::tr);
    QComboBox& menu = *picker.menu();
    EXPECT_EQ(menu.count(), 2 + static_cast<int>(EnumTraits<QuorLanguage>::names.size()));
    EXPECT_EQ(menu.itemText(0), QStringLiteral("Sistem Dili (한국어)"));
    EXPECT_TRUE(menu.itemText(1).isEmpty());
    const auto sorted = quorSortedLanguages();
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        EXPECT_EQ(menu.itemText(2 + static_cast<int>(i)), quorDisplayName(sorted[i]));
    }
    const auto* title = picker.findChild<QLabel*>();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), QStringLiteral("Dil"));
    picker.setLanguage(QuorLanguage::en);
    EXPECT_EQ(menu.itemText(0), QStringLiteral("System Language (한국어)"));
    EXPECT_EQ(title->text(), QStringLiteral("Language"));
    picker.setTitle(QStringLiteral("Interface"));
    EXPECT_EQ(title->text(), QStringLiteral("Interface"));
}

TEST_F(QuorLanguagePickerTest, ReadsTheStoredChoiceWhenShown) {
    preference_.setCurrent(QuorLanguage::fr);
    QuorLanguagePicker picker(preference_, QuorLanguage::fr);
    EXPECT_EQ(picker.menu()->currentIndex(), indexOf(picker, QuorLanguage::fr));
    // Another window switches to the system language while this picker is hidden.
    preference_.setFollowSystem();
    picker.show();
    EXPECT_TRUE(picker.isFollowingSystem());
    EXPECT_EQ(picker.menu()->currentIndex(), 0);
}

TEST(QuorLanguageEnvironmentTest, ArabicPersianAndHebrewRunRightToLeft) {
    testing::widgetApplication();
    for (const auto& [language, code] : EnumTraits<QuorLanguage>::names) {
        const bool rightToLeft =
            language == QuorLanguage::ar || language == QuorLanguage::fa || language == QuorLanguage::he;
        EXPECT_EQ(quorLayoutDirection(language), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight) << code;
    }
    QWidget window;
    auto* child = new QLabel(&window);
    quorApplyLanguageEnvironment(window, QuorLanguage::fa);
    EXPECT_EQ(child->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(child->locale().language(), QLocale::Persian);
    quorApplyLanguageEnvironment(window, QuorLanguage::ptBR);
    EXPECT_EQ(child->layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(window.locale().language(), QLocale::Portuguese);
    EXPECT_EQ(window.locale().territory(), QLocale::Brazil);
}

}  // namespace
}  // namespace tavigo
