#include "ui/triggers/TriggerRecipe.h"

#include "kit/localization/QuorLocalizationStore.h"

namespace tavigo {
namespace {

// The system and the disks kept awake; the display may sleep.
constexpr WakePowerPolicy systemAndDisksAwake{.keepDisplayAwake = false,
                                              .keepSystemAwake = true,
                                              .preventScreensaver = false,
                                              .keepDisksAwake = true,
                                              .allowClosedDisplayMode = false};

}  // namespace

QString TriggerRecipe::buttonText(QuorLanguage language) const {
    return quorText(QString::fromUtf8(buttonEnglish), QString::fromUtf8(buttonTurkish), language);
}

WakeTriggerRule TriggerRecipe::rule(const QUuid& id, QuorLanguage language) const {
    return WakeTriggerRule::make(
        id, quorText(QString::fromUtf8(nameEnglish), QString::fromUtf8(nameTurkish), language), true,
        priority, TriggerMatchLogic::all, {condition}, policy, deactivationDelaySeconds);
}

const std::array<TriggerRecipe, 6>& triggerRecipes() {
    static const std::array<TriggerRecipe, 6> recipes{{
        {"On AC Power", "Prizdeyken", "powerplug.fill", "On AC Power", "Prizdeyken Uyanık",
         TriggerCondition::powerSource(PowerSourceRequirement::acPower), WakePowerPolicy::fullAwake, 10, 0},
        {"External Monitor", "Harici Ekran", "display", "External Display Connected",
         "Harici Monitör Bağlıyken", TriggerCondition::externalDisplayConnected(1),
         WakePowerPolicy::fullAwake, 20, 0},
        {"High CPU ≥ 60%", "Yüksek CPU ≥ %60", "cpu", "Heavy Workload (CPU ≥ 60%)",
         "Ağır İş Yükü (CPU ≥ %60)", TriggerCondition::cpuUsageAbove(60),
         WakePowerPolicy::systemOnlyDisplayMaySleep, 15, 45},
        {"External Drive", "Harici Disk", "externaldrive.fill", "External Drive Mounted",
         "Harici Disk Takılıyken", TriggerCondition::externalVolumeMounted(), systemAndDisksAwake, 14, 20},
        {"Downloads ≥ 500 KB/s", "İndirme ≥ 500 KB/s", "arrow.down.circle.fill", "Active Download / Upload",
         "Aktif İndirme / Yükleme", TriggerCondition::networkThroughputAbove(500),
         WakePowerPolicy::systemOnlyDisplayMaySleep, 16, 45},
        {"Audio Playing", "Ses Çalarken", "speaker.wave.2.fill", "Media / Call Audio Playing",
         "Medya / Toplantı Sesi Çalarken", TriggerCondition::audioPlaying(), WakePowerPolicy::fullAwake, 18,
         30},
    }};
    return recipes;
}

}  // namespace tavigo
