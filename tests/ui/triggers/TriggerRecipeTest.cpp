#include <gtest/gtest.h>

#include "UiRig.h"
#include "ui/triggers/TriggerRecipe.h"

namespace tavigo::testing {
namespace {

using C = TriggerCondition;

TEST(TriggerRecipe, EachRecipeAddsItsEnabledAllLogicRuleNamedInTheLanguageOfTheClick) {
    const WakePowerPolicy systemAndDisks{false, true, false, true, false};
    // The documented table, row for row.
    const TriggerRecipe table[] = {
        {"On AC Power", "Prizdeyken", "powerplug.fill", "On AC Power", "Prizdeyken Uyanık",
         C::powerSource(PowerSourceRequirement::acPower), WakePowerPolicy::fullAwake, 10, 0},
        {"External Monitor", "Harici Ekran", "display", "External Display Connected",
         "Harici Monitör Bağlıyken", C::externalDisplayConnected(1), WakePowerPolicy::fullAwake, 20, 0},
        {"High CPU ≥ 60%", "Yüksek CPU ≥ %60", "cpu", "Heavy Workload (CPU ≥ 60%)",
         "Ağır İş Yükü (CPU ≥ %60)", C::cpuUsageAbove(60), WakePowerPolicy::systemOnlyDisplayMaySleep, 15,
         45},
        {"External Drive", "Harici Disk", "externaldrive.fill", "External Drive Mounted",
         "Harici Disk Takılıyken", C::externalVolumeMounted(), systemAndDisks, 14, 20},
        {"Downloads ≥ 500 KB/s", "İndirme ≥ 500 KB/s", "arrow.down.circle.fill", "Active Download / Upload",
         "Aktif İndirme / Yükleme", C::networkThroughputAbove(500),
         WakePowerPolicy::systemOnlyDisplayMaySleep, 16, 45},
        {"Audio Playing", "Ses Çalarken", "speaker.wave.2.fill", "Media / Call Audio Playing",
         "Medya / Toplantı Sesi Çalarken", C::audioPlaying(), WakePowerPolicy::fullAwake, 18, 30},
    };
    ASSERT_EQ(triggerRecipes().size(), std::size(table));
    const QUuid id = QUuid::createUuid();
    for (std::size_t index = 0; index < std::size(table); ++index) {
        const TriggerRecipe& row = table[index];
        const TriggerRecipe& recipe = triggerRecipes()[index];
        EXPECT_EQ(recipe.buttonText(QuorLanguage::en), QString::fromUtf8(row.buttonEnglish));
        EXPECT_EQ(recipe.buttonText(QuorLanguage::tr), QString::fromUtf8(row.buttonTurkish));
        EXPECT_EQ(QString::fromUtf8(recipe.symbol), QString::fromUtf8(row.symbol));
        const WakeTriggerRule expected{id,
                                       QString::fromUtf8(row.nameEnglish),
                                       true,
                                       row.priority,
                                       TriggerMatchLogic::all,
                                       {row.condition},
                                       row.policy,
                                       row.deactivationDelaySeconds};
        EXPECT_EQ(recipe.rule(id, QuorLanguage::en), expected) << row.nameEnglish;
        WakeTriggerRule turkish = expected;
        turkish.name = QString::fromUtf8(row.nameTurkish);
        EXPECT_EQ(recipe.rule(id, QuorLanguage::tr), turkish);
    }
}

}  // namespace
}  // namespace tavigo::testing
