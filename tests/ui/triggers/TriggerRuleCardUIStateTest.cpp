#include <gtest/gtest.h>

#include "UiRig.h"
#include "kit/design/QuorGlassTokens.h"
#include "ui/triggers/TriggerRuleCardUIState.h"

namespace tavigo::testing {
namespace {

using C = TriggerCondition;

const QDateTime now(QDate(2026, 3, 2), QTime(10, 0), Qt::UTC);

WakeTriggerRule rule(bool enabled) {
    return {QUuid::createUuid(),
            QStringLiteral("Desk"),
            enabled,
            15,
            TriggerMatchLogic::all,
            {C::powerSource(PowerSourceRequirement::acPower)},
            WakePowerPolicy::fullAwake,
            0};
}

struct StatusCase {
    const char* name;
    bool enabled;
    bool drivesSession;
    std::optional<int> snoozeSecondsFromNow;
    bool matched;
    TriggerRuleStatus expected;
};

TEST(TriggerRuleStatus, TheFirstThatAppliesOfActiveSnoozedAndMatched) {
    const StatusCase cases[] = {
        {"session beats snooze and match", true, true, 600, true, TriggerRuleStatus::activeNow},
        {"session of a disabled rule", false, true, std::nullopt, false, TriggerRuleStatus::activeNow},
        {"snooze beats match", true, false, 600, true, TriggerRuleStatus::snoozed},
        {"snoozed while disabled", false, false, 1, false, TriggerRuleStatus::snoozed},
        {"snooze ending now has passed", true, false, 0, false, TriggerRuleStatus::none},
        {"expired snooze, matched", true, false, -60, true, TriggerRuleStatus::matched},
        {"matched", true, false, std::nullopt, true, TriggerRuleStatus::matched},
        {"matched but disabled", false, false, std::nullopt, true, TriggerRuleStatus::none},
        {"nothing", true, false, std::nullopt, false, TriggerRuleStatus::none},
    };
    for (const StatusCase& c : cases) {
        const WakeTriggerRule subject = rule(c.enabled);
        TriggerStatusContext context;
        context.now = now;
        context.sessionRuleID = c.drivesSession ? subject.id : QUuid::createUuid();
        if (c.snoozeSecondsFromNow) {
            context.snoozedUntil.insert(subject.id, now.addSecs(*c.snoozeSecondsFromNow));
        }
        if (c.matched) {
            context.matchedIDs.insert(subject.id);
        }
        EXPECT_EQ(triggerRuleStatus(subject, context), c.expected) << c.name;
    }
}

TEST(TriggerRuleStatus, PillsReadInBothLanguagesInTheirColours) {
    const QuorGlassTokens& tokens = quorGlassTokens();
    EXPECT_EQ(triggerStatusPill(TriggerRuleStatus::activeNow, QuorLanguage::en),
              (TriggerStatusPill{"ACTIVE NOW", tokens.success}));
    EXPECT_EQ(triggerStatusPill(TriggerRuleStatus::activeNow, QuorLanguage::tr)->text, "ŞU AN AKTİF");
    EXPECT_EQ(triggerStatusPill(TriggerRuleStatus::snoozed, QuorLanguage::en),
              (TriggerStatusPill{"SNOOZED", tokens.warning}));
    EXPECT_EQ(triggerStatusPill(TriggerRuleStatus::snoozed, QuorLanguage::tr)->text, "ERTELENDİ");
    EXPECT_EQ(triggerStatusPill(TriggerRuleStatus::matched, QuorLanguage::en),
              (TriggerStatusPill{"MATCHED", tokens.accentCyan}));
    EXPECT_EQ(triggerStatusPill(TriggerRuleStatus::matched, QuorLanguage::tr)->text, "EŞLEŞTİ");
    EXPECT_EQ(triggerStatusPill(TriggerRuleStatus::none, QuorLanguage::en), std::nullopt);
}

TEST(TriggerRuleCardUIState, CardTextsFollowTheRule) {
    WakeTriggerRule subject{QUuid::createUuid(),
                            QStringLiteral("Night builds"),
                            false,
                            7,
                            TriggerMatchLogic::any,
                            {C::cpuUsageAbove(60), C::audioPlaying()},
                            WakePowerPolicy::systemOnlyDisplayMaySleep,
                            45.9};
    const TriggerRuleCardUIState english = TriggerRuleCardUIState::make(subject, true, QuorLanguage::en);
    EXPECT_EQ(english.name, "Night builds");
    EXPECT_FALSE(english.isEnabled);
    EXPECT_EQ(english.priorityBadge, "P7");
    EXPECT_EQ(english.logicText, "Match ANY condition (OR)");
    ASSERT_EQ(english.chips.size(), 2U);
    EXPECT_EQ(english.chips[1].text, "Audio Output Playing");
    EXPECT_EQ(english.policySymbol, "moon.fill");
    EXPECT_EQ(english.policyText, "System Only (Display May Sleep)");
    EXPECT_EQ(english.graceText, "Grace: 45s");
    EXPECT_TRUE(english.offersUnsnooze);

    const TriggerRuleCardUIState turkish = TriggerRuleCardUIState::make(subject, false, QuorLanguage::tr);
    EXPECT_EQ(turkish.logicText, "HERHANGİ BİRİ eşleşmeli (VEYA)");
    EXPECT_EQ(turkish.policyText, "Yalnızca Sistem (Ekran Uyuyabilir)");
    EXPECT_EQ(turkish.graceText, "Çıkış Gecikmesi: 45 sn");
    EXPECT_FALSE(turkish.offersUnsnooze);

    subject.matchLogic = TriggerMatchLogic::all;
    subject.policy = WakePowerPolicy::fullAwake;
    subject.deactivationDelaySeconds = 0;
    const TriggerRuleCardUIState plain = TriggerRuleCardUIState::make(subject, false, QuorLanguage::tr);
    EXPECT_EQ(plain.logicText, "TÜM koşullar eşleşmeli (VE)");
    EXPECT_EQ(plain.policySymbol, "sun.max.fill");
    EXPECT_EQ(plain.policyText, "Ekran + Sistem Uyanık");
    EXPECT_EQ(plain.graceText, std::nullopt);
    // A delay stored far beyond any slider still reads as digits.
    subject.deactivationDelaySeconds = 1e20;
    EXPECT_EQ(TriggerRuleCardUIState::make(subject, false, QuorLanguage::en).graceText,
              "Grace: 100000000000000000000s");
}

}  // namespace
}  // namespace tavigo::testing
