#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

#include "TriggersScreenRig.h"
#include "kit/design/QuorSegmentedControl.h"

namespace tavigo::testing {
namespace {

using C = TriggerCondition;

// Every text a person sees under `root`, in the order of the widget tree: labels, button captions,
// field values and placeholders, the shown choice of each picker and the segments of a segmented
// control.
QStringList visibleTexts(const QWidget& root) {
    QStringList texts;
    const auto add = [&texts](const QString& text) {
        if (!text.isEmpty()) {
            texts << text;
        }
    };
    for (const QWidget* widget : root.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&root)) {
            continue;
        }
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            add(label->text());
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            add(button->text());
        } else if (const auto* field = qobject_cast<const QLineEdit*>(widget)) {
            add(field->text());
            add(field->placeholderText());
        } else if (const auto* picker = qobject_cast<const QComboBox*>(widget)) {
            add(picker->currentText());
        } else if (const auto* segments = qobject_cast<const QuorSegmentedControl*>(widget)) {
            texts << segments->labels();
        }
    }
    return texts;
}

QStringList utf8(std::initializer_list<const char*> texts) {
    QStringList list;
    for (const char* text : texts) {
        list << QString::fromUtf8(text);
    }
    return list;
}

// "Middle" runs, "Top" was stopped by hand (snoozed) and "Bottom" matches beside them.
std::vector<WakeTriggerRule> threeRules() {
    WakeTriggerRule top = onChargerRule("Top", 30, 45, WakePowerPolicy::systemOnlyDisplayMaySleep);
    top.matchLogic = TriggerMatchLogic::any;
    top.conditions.push_back(C::scheduleWindow({2, 6}, 9, 0, 18, 0));
    return {onChargerRule("Middle", 20), top, onChargerRule("Bottom", 10)};
}

void reachThreeStatuses(WakeStudioViewModel& vm) {
    vm.evaluateTriggersNow(vm.now());
    vm.stopSession(WakeEndReason::manualStop);
    vm.evaluateTriggersNow(vm.now());
}

TEST(TriggersVisibleTexts, ScreenWithoutRules) {
    const std::pair<QuorLanguage, QStringList> table[] = {
        {QuorLanguage::en, utf8({"Smart Triggers (Automatic Keep-Awake)",
                                 "Automatically keep your computer awake when power, display, app, Wi-Fi, "
                                 "CPU, drive, or schedule "
                                 "conditions match. Manual sessions always take precedence.",
                                 "Triggers Enabled", "New Trigger", "One-Click Trigger Recipes",
                                 "On AC Power", "External Monitor", "High CPU ≥ 60%", "External Drive",
                                 "Downloads ≥ 500 KB/s", "Audio Playing", "No trigger rules yet.",
                                 "Create a custom rule or pick a one-click recipe above."})},
        {QuorLanguage::tr,
         utf8({"Akıllı Tetikleyiciler (Otomatik Uyanıklık)",
               "Güç, harici ekran, uygulama, Wi-Fi, CPU, disk veya zaman çizelgesi koşulları sağlandığında "
               "bilgisayarı otomatik uyanık tutar. Manuel oturumlar her zaman önceliklidir.",
               "Tetikleyiciler Aktif", "Yeni Kural", "Tek Tık Hazır Kural Şablonları", "Prizdeyken",
               "Harici Ekran", "Yüksek CPU ≥ %60", "Harici Disk", "İndirme ≥ 500 KB/s", "Ses Çalarken",
               "Henüz tetikleyici kuralı yok.",
               "Yukarıdan yeni bir kural ekleyin veya hazır şablonlardan birini seçin."})},
    };
    TriggersScreenRig screen;
    for (const auto& [language, expected] : table) {
        screen.vm().setLanguage(language);
        TriggersScreenRig::settle();
        EXPECT_EQ(visibleTexts(*screen.view), expected);
    }
}

TEST(TriggersVisibleTexts, RuleCardsActiveSnoozedAndMatched) {
    const std::pair<QuorLanguage, QStringList> table[] = {
        {QuorLanguage::en, utf8({"Middle",
                                 "ACTIVE NOW",
                                 "P20",
                                 "Match ALL conditions (AND)",
                                 "Power: AC Adapter",
                                 "Display + System Awake",
                                 "Top",
                                 "SNOOZED",
                                 "P30",
                                 "Match ANY condition (OR)",
                                 "Power: AC Adapter",
                                 "Schedule (2d) 09:00–18:00",
                                 "System Only (Display May Sleep)",
                                 "Grace: 45s",
                                 "Unsnooze",
                                 "Bottom",
                                 "MATCHED",
                                 "P10",
                                 "Match ALL conditions (AND)",
                                 "Power: AC Adapter",
                                 "Display + System Awake"})},
        {QuorLanguage::tr, utf8({"Middle",
                                 "ŞU AN AKTİF",
                                 "P20",
                                 "TÜM koşullar eşleşmeli (VE)",
                                 "Güç: Prize Takılı",
                                 "Ekran + Sistem Uyanık",
                                 "Top",
                                 "ERTELENDİ",
                                 "P30",
                                 "HERHANGİ BİRİ eşleşmeli (VEYA)",
                                 "Güç: Prize Takılı",
                                 "Zaman (2g) 09:00–18:00",
                                 "Yalnızca Sistem (Ekran Uyuyabilir)",
                                 "Çıkış Gecikmesi: 45 sn",
                                 "Ertelemeyi Kaldır",
                                 "Bottom",
                                 "EŞLEŞTİ",
                                 "P10",
                                 "TÜM koşullar eşleşmeli (VE)",
                                 "Güç: Prize Takılı",
                                 "Ekran + Sistem Uyanık"})},
    };
    TriggersScreenRig screen(threeRules());
    reachThreeStatuses(screen.vm());
    for (const auto& [language, expected] : table) {
        screen.vm().setLanguage(language);
        TriggersScreenRig::settle();
        EXPECT_EQ(visibleTexts(*screen.view->findChild<QWidget*>(QStringLiteral("ruleList"))), expected);
    }
}

TEST(TriggersVisibleTexts, EditorOfARuleWithTwoConditions) {
    const std::pair<QuorLanguage, QStringList> table[] = {
        {QuorLanguage::en, utf8({"Edit Smart Trigger",
                                 "Cancel",
                                 "Save Rule",
                                 "Top",
                                 "Rule Name (e.g., Office Desk Setup)",
                                 "Logic",
                                 "ALL match (AND)",
                                 "ANY matches (OR)",
                                 "Priority: 30",
                                 "−",
                                 "+",
                                 "Add Condition",
                                 "AC Power Connected",
                                 "+ Add",
                                 "Conditions (2)",
                                 "Power: AC Adapter",
                                 "Schedule (2d) 09:00–18:00",
                                 "Session Policy When Triggered",
                                 "Keep Display Awake",
                                 "Keep System Awake",
                                 "Prevent Screensaver",
                                 "Keep External Disks Awake",
                                 "Deactivation delay: 45s"})},
        {QuorLanguage::tr, utf8({"Tetikleyiciyi Düzenle",
                                 "İptal",
                                 "Kuralı Kaydet",
                                 "Top",
                                 "Kural Adı (örn. Ofis Masası Kurulumu)",
                                 "Mantık",
                                 "TÜMÜ eşleşirse (VE)",
                                 "HERHANGİ BİRİ (VEYA)",
                                 "Öncelik: 30",
                                 "−",
                                 "+",
                                 "Koşul Ekle",
                                 "Priz Gücü Bağlı",
                                 "+ Ekle",
                                 "Eklenen Koşullar (2)",
                                 "Güç: Prize Takılı",
                                 "Zaman (2g) 09:00–18:00",
                                 "Tetiklendiğinde Uygulanacak Politika",
                                 "Ekranı Uyanık Tut",
                                 "Sistemi Uyanık Tut",
                                 "Ekran Koruyucuyu Engelle",
                                 "Harici Diskleri Uyanık Tut",
                                 "Çıkış gecikmesi: 45 sn"})},
    };
    TriggersScreenRig screen(threeRules());
    TriggersScreenRig::click(screen.card(1), QStringLiteral("editRuleButton"));
    for (const auto& [language, expected] : table) {
        screen.vm().setLanguage(language);
        TriggersScreenRig::settle();
        EXPECT_EQ(screen.sheet().windowTitle(), expected.front());
        EXPECT_EQ(visibleTexts(screen.sheet()), expected);
    }
}

TEST(TriggersVisibleTexts, NewRuleEditorWithoutConditions) {
    TriggersScreenRig screen;
    screen.vm().setLanguage(QuorLanguage::tr);
    TriggersScreenRig::click(*screen.view, QStringLiteral("newTriggerButton"));
    const QStringList texts = visibleTexts(screen.sheet());
    EXPECT_EQ(texts.front(), "Yeni Akıllı Tetikleyici");
    EXPECT_TRUE(texts.contains("Eklenen Koşullar (0)"));
    EXPECT_TRUE(texts.contains("Yukarıdan en az bir koşul ekleyin.")) << texts.join(" | ").toStdString();
    EXPECT_TRUE(texts.contains("Çıkış gecikmesi: 0 sn"));
    screen.vm().setLanguage(QuorLanguage::en);
    TriggersScreenRig::settle();
    const QStringList english = visibleTexts(screen.sheet());
    EXPECT_EQ(english.front(), "Create Smart Trigger");
    EXPECT_TRUE(english.contains("Add at least one condition above."));
}

TEST(TriggersVisibleTexts, ConditionKindsInThePicker) {
    const QStringList english = utf8(
        {"AC Power Connected", "On Battery Power", "Battery Level ≥ %", "App is Running", "App is Frontmost",
         "External Display Connected", "Wi-Fi Connected", "Time Schedule Window", "CPU Usage ≥ %",
         "External Volume Mounted", "Network Throughput ≥ KB/s", "Audio Output Playing"});
    const QStringList turkish =
        utf8({"Priz Gücü Bağlı", "Pil Gücünde", "Pil Düzeyi ≥ %", "Uygulama Çalışıyor", "Uygulama Ön Planda",
              "Harici Monitör Bağlı", "Wi-Fi Bağlı", "Gün & Saat Aralığı", "CPU Kullanımı ≥ %",
              "Harici Disk Bağlı", "Ağ İndirme/Yükleme ≥ KB/s", "Ses Çıkışı Aktif (Medya/Toplantı)"});
    TriggersScreenRig screen;
    TriggersScreenRig::click(*screen.view, QStringLiteral("newTriggerButton"));
    for (const auto& [language, expected] :
         {std::pair{QuorLanguage::en, english}, std::pair{QuorLanguage::tr, turkish}}) {
        screen.vm().setLanguage(language);
        TriggersScreenRig::settle();
        auto* kinds = screen.sheet().findChild<QComboBox*>(QStringLiteral("kindPicker"));
        QStringList items;
        for (int index = 0; index < kinds->count(); ++index) {
            items << kinds->itemText(index);
        }
        EXPECT_EQ(items, expected);
    }
}

struct ParameterTexts {
    ConditionKindOption kind;
    QStringList english;
    QStringList turkish;
};

TEST(TriggersVisibleTexts, ParametersOfEachKind) {
    const ParameterTexts table[] = {
        {ConditionKindOption::powerAC, {}, {}},
        {ConditionKindOption::powerBattery, {}, {}},
        {ConditionKindOption::batteryAbove, utf8({"Minimum battery: 50%", "−", "+"}),
         utf8({"Minimum pil: %50", "−", "+"})},
        {ConditionKindOption::appRunning, utf8({"Application", "Terminal"}), utf8({"Uygulama", "Terminal"})},
        {ConditionKindOption::appFrontmost, utf8({"Application", "Terminal"}),
         utf8({"Uygulama", "Terminal"})},
        {ConditionKindOption::externalDisplay, utf8({"Minimum external displays: 1", "−", "+"}),
         utf8({"En az harici monitör: 1", "−", "+"})},
        {ConditionKindOption::wifi, utf8({"Optional SSID filter (leave blank for any Wi-Fi)"}),
         utf8({"İsteğe bağlı Wi-Fi adı (tümü için boş bırakın)"})},
        {ConditionKindOption::schedule,
         utf8({"Start: 09:00", "−", "+", "End: 18:00", "−", "+", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat",
               "Sun"}),
         utf8({"Başlangıç: 09:00", "−", "+", "Bitiş: 18:00", "−", "+", "Pzt", "Sal", "Çar", "Per", "Cum",
               "Cmt", "Paz"})},
        {ConditionKindOption::cpuUsage, utf8({"CPU ≥ 60%"}), utf8({"CPU ≥ 60%"})},
        {ConditionKindOption::externalVolume, utf8({"Optional drive name (blank for any external disk)"}),
         utf8({"İsteğe bağlı disk adı (tümü için boş bırakın)"})},
        {ConditionKindOption::networkThroughput, utf8({"Network ≥ 500 KB/s"}), utf8({"Ağ ≥ 500 KB/s"})},
        {ConditionKindOption::audioPlaying, {}, {}},
    };
    TriggersScreenRig screen;
    screen.ui.controller.environment->machine.runningApps = {{"org.gnome.Terminal", "Terminal", 410, true}};
    screen.vm().refreshEnvironmentAndAssertions();
    TriggersScreenRig::click(*screen.view, QStringLiteral("newTriggerButton"));
    for (const ParameterTexts& row : table) {
        for (const auto& [language, expected] :
             {std::pair{QuorLanguage::en, row.english}, std::pair{QuorLanguage::tr, row.turkish}}) {
            screen.vm().setLanguage(language);
            TriggersScreenRig::settle();
            screen.sheet()
                .findChild<QComboBox*>(QStringLiteral("kindPicker"))
                ->setCurrentIndex(static_cast<int>(row.kind));
            TriggersScreenRig::settle();
            EXPECT_EQ(
                visibleTexts(*screen.sheet().findChild<QWidget*>(QStringLiteral("conditionParameters"))),
                expected)
                << conditionKindLabel(row.kind, QuorLanguage::en).toStdString();
        }
    }
}

}  // namespace
}  // namespace tavigo::testing
