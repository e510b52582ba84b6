#include <gtest/gtest.h>

#include "UiRig.h"
#include "ui/triggers/TriggerConditionChip.h"

namespace tavigo::testing {
namespace {

using C = TriggerCondition;

struct ChipCase {
    TriggerCondition condition;
    const char* symbol;
    const char* english;
    const char* turkish;
};

TEST(TriggerConditionChip, EveryKindReadsItsSymbolAndTextInEnglishAndTurkish) {
    const ChipCase cases[] = {
        {C::powerSource(PowerSourceRequirement::acPower), "powerplug.fill", "Power: AC Adapter",
         "Güç: Prize Takılı"},
        {C::powerSource(PowerSourceRequirement::batteryPower), "powerplug.fill", "Power: Battery",
         "Güç: Pil"},
        {C::batteryLevel(BatteryComparison::atOrAbove, 80), "battery.75percent", "Battery ≥ 80%",
         "Pil ≥ %80"},
        {C::batteryLevel(BatteryComparison::atOrBelow, 20), "battery.75percent", "Battery ≤ 20%",
         "Pil ≤ %20"},
        {C::appRunning("org.gnome.Terminal", "Terminal"), "app.badge.checkmark", "App Running: Terminal",
         "Açık Uygulama: Terminal"},
        {C::appFrontmost("org.mozilla.firefox", "Firefox"), "macwindow", "Frontmost App: Firefox",
         "Ön Plan Uygulaması: Firefox"},
        {C::externalDisplayConnected(2), "display.2", "External Displays ≥ 2", "Harici Ekran ≥ 2"},
        {C::wifiConnected("Office"), "wifi", "Wi-Fi: Office", "Wi-Fi: Office"},
        {C::wifiConnected(), "wifi", "Any Wi-Fi Connected", "Herhangi Bir Wi-Fi Bağlı"},
        // A stored filter of only white space means no filter.
        {C::wifiConnected("  "), "wifi", "Any Wi-Fi Connected", "Herhangi Bir Wi-Fi Bağlı"},
        {C::scheduleWindow({2, 6}, 9, 0, 18, 0), "calendar.badge.clock", "Schedule (2d) 09:00–18:00",
         "Zaman (2g) 09:00–18:00"},
        {C::scheduleWindow({1, 2, 3, 4, 5, 6, 7}, 22, 30, 6, 5), "calendar.badge.clock",
         "Schedule (7d) 22:30–06:05", "Zaman (7g) 22:30–06:05"},
        {C::cpuUsageAbove(60), "cpu", "CPU ≥ 60%", "CPU ≥ 60%"},
        {C::cpuUsageAbove(72.6), "cpu", "CPU ≥ 73%", "CPU ≥ 73%"},
        {C::externalVolumeMounted("Backup"), "externaldrive.fill", "Drive: Backup", "Disk: Backup"},
        {C::externalVolumeMounted(), "externaldrive.fill", "Any External Drive", "Herhangi Bir Harici Disk"},
        {C::networkThroughputAbove(2048), "arrow.up.arrow.down", "Network ≥ 2.0 MB/s", "Ağ ≥ 2.0 MB/s"},
        {C::networkThroughputAbove(1024), "arrow.up.arrow.down", "Network ≥ 1.0 MB/s", "Ağ ≥ 1.0 MB/s"},
        {C::networkThroughputAbove(500), "arrow.up.arrow.down", "Network ≥ 500 KB/s", "Ağ ≥ 500 KB/s"},
        {C::networkThroughputAbove(1023), "arrow.up.arrow.down", "Network ≥ 1023 KB/s", "Ağ ≥ 1023 KB/s"},
        {C::audioPlaying(), "speaker.wave.2.fill", "Audio Output Playing", "Ses Çıkışı Aktif"},
    };
    for (const ChipCase& c : cases) {
        const TriggerConditionChip english = triggerConditionChip(c.condition, QuorLanguage::en);
        EXPECT_EQ(english.symbol, QString::fromUtf8(c.symbol)) << c.english;
        EXPECT_EQ(english.text, QString::fromUtf8(c.english));
        EXPECT_EQ(triggerConditionChip(c.condition, QuorLanguage::tr).text, QString::fromUtf8(c.turkish));
    }
}

}  // namespace
}  // namespace tavigo::testing
