#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QTest>
#include <memory>

#include "UiRig.h"
#include "WidgetTexts.h"
#include "kit/design/QuorButton.h"
#include "kit/design/QuorGlassTokens.h"
#include "kit/design/QuorLanguagePicker.h"
#include "kit/design/QuorProductPalette.h"
#include "kit/design/QuorSwitch.h"
#include "kit/design/QuorSymbolView.h"
#include "kit/design/QuorVersionAndLogsView.h"
#include "ui/popover/MenuBarWakePopoverView.h"
#include "ui/settings/WakeSettingsStepper.h"
#include "ui/settings/WakeSettingsView.h"

namespace tavigo::testing {
namespace {

// A Settings screen on a controller of fakes.
class SettingsRig {
  public:
    // Builds the controller from a state file with `settings`, lets its start-up work finish and
    // shows the screen.
    WakeSettingsView& open(const std::function<void(WakeSettings&)>& settings = [](WakeSettings&) {}) {
        ui.controller.writeSettings(settings);
        ui.make();
        ui.controller.tasks->releaseAll();
        view = std::make_unique<WakeSettingsView>(ui.vm());
        view->resize(760, 1400);
        view->show();
        return *view;
    }

    WakeStudioViewModel& vm() { return ui.vm(); }
    ControllerRig& controller() { return ui.controller; }
    WakeSettings stored() const { return ui.controller.storedState().settings; }

    template <class T = QWidget>
    T* child(const QString& name) const {
        T* found = view->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    void click(const QString& name) const { QTest::mouseClick(child<QAbstractButton>(name), Qt::LeftButton); }
    // Presses one of a stepper's buttons `times` times.
    void step(const QString& stepper, const char* button, int times) const {
        for (int each = 0; each < times; ++each) {
            QTest::mouseClick(child<WakeSettingsStepper>(stepper)->findChild<QAbstractButton*>(button),
                              Qt::LeftButton);
        }
    }
    void choose(const QString& picker, int index) const { emit child<QComboBox>(picker)->activated(index); }

    UiRig ui;
    std::unique_ptr<WakeSettingsView> view;
};

TEST(WakeSettingsViewTest, AStoredDurationThatIsNoChoiceMatchesNoneUntilAChoiceIsMade) {
    SettingsRig rig;
    rig.open([](WakeSettings& s) { s.defaultQuickDurationSeconds = 90 * 60; });
    auto* duration = rig.child<QComboBox>(QStringLiteral("durationPicker"));
    EXPECT_EQ(duration->currentIndex(), -1);
    EXPECT_EQ(rig.view->state().durationIndex, std::nullopt);

    rig.choose(QStringLiteral("durationPicker"), 3);
    EXPECT_EQ(rig.stored().defaultQuickDurationSeconds, 3600) << "\"1h\"";
    EXPECT_EQ(duration->currentText(), "1h");

    rig.choose(QStringLiteral("durationPicker"), 0);
    EXPECT_EQ(rig.stored().defaultQuickDurationSeconds, 0) << "\"Indefinitely (∞)\"";
    EXPECT_EQ(duration->currentText(), "Indefinitely (∞)");
    rig.vm().toggleQuickAwake();
    ASSERT_TRUE(rig.vm().activeSession());
    EXPECT_EQ(rig.vm().activeSession()->mode, WakeSessionMode::indefinitely());
}

TEST(WakeSettingsViewTest, TheShownDurationIsTheStoredWholeMinutes) {
    EXPECT_EQ(settingsDurationIndex(0), 0);
    EXPECT_EQ(settingsDurationIndex(15 * 60 + 59), 1) << "seconds beyond the minute are cut off";
    EXPECT_EQ(settingsDurationIndex(240 * 60), 5);
    EXPECT_EQ(settingsDurationIndex(59), 0) << "under a minute reads as 0 minutes";
    EXPECT_EQ(settingsDurationIndex(90 * 60), std::nullopt);
}

TEST(WakeSettingsViewTest, TheSnoozeStepperReachesZeroAndOneHundredTwentyInStepsOfFive) {
    SettingsRig rig;
    rig.open();  // 15 minutes
    const QString snooze = QStringLiteral("snoozeStepper");
    rig.step(snooze, "stepDown", 1);
    EXPECT_EQ(rig.stored().manualStopTriggerSnoozeMinutes, 10);
    rig.step(snooze, "stepDown", 5);
    EXPECT_EQ(rig.stored().manualStopTriggerSnoozeMinutes, 0) << "no snooze, and no lower";
    EXPECT_FALSE(rig.child<WakeSettingsStepper>(snooze)->downButton()->isEnabled());
    rig.step(snooze, "stepUp", 30);
    EXPECT_EQ(rig.stored().manualStopTriggerSnoozeMinutes, 120) << "the stepper stops at 120";
    EXPECT_FALSE(rig.child<WakeSettingsStepper>(snooze)->upButton()->isEnabled());
    EXPECT_TRUE(visibleTexts(rig.view.get()).contains("Snooze trigger after manual stop: 120 min"));
}

TEST(WakeSettingsViewTest, TheBatteryStepperIsOffWithItsGuardAndTheThresholdIsKept) {
    SettingsRig rig;
    rig.open([](WakeSettings& s) {
        s.batteryGuardEnabled = false;
        s.batteryGuardMinimumPercent = 25;
    });
    auto* stepper = rig.child<WakeSettingsStepper>(QStringLiteral("batteryGuardStepper"));
    EXPECT_FALSE(stepper->isEnabled());
    EXPECT_FALSE(stepper->upButton()->isEnabled()) << "within a disabled stepper";
    EXPECT_EQ(rig.view->state().batteryGuard.title, "Auto-end session on battery when charge ≤ 25%");

    rig.click(QStringLiteral("batteryGuardSwitch"));
    EXPECT_TRUE(rig.stored().batteryGuardEnabled);
    EXPECT_EQ(rig.stored().batteryGuardMinimumPercent, 25);
    EXPECT_TRUE(stepper->isEnabled());
    rig.step(QStringLiteral("batteryGuardStepper"), "stepUp", 10);
    EXPECT_EQ(rig.stored().batteryGuardMinimumPercent, 50) << "the stepper stops at 50";
    EXPECT_EQ(rig.view->state().batteryGuard.title, "Auto-end session on battery when charge ≤ 50%");
}

TEST(WakeSettingsViewTest, ThePermissionButtonWaitsForItsChangeAndTurnsIntoRevokeWithTheGreenSeal) {
    SettingsRig rig;
    rig.controller().guard->status = ClamshellAuthorizationStatus::notAuthorized();
    rig.open();
    auto* button = rig.child<QuorButton>(QStringLiteral("permissionButton"));
    const auto symbol = [&rig] {
        const auto symbols = rig.view->findChildren<QuorSymbolView*>();
        return *std::find_if(symbols.begin(), symbols.end(), [](QuorSymbolView* view) {
            return view->symbol() == "key.fill" || view->symbol() == "checkmark.seal.fill";
        });
    };
    EXPECT_EQ(button->text(), "Authorize Once");
    EXPECT_EQ(symbol()->color(), quorAccentColor(QuorProductPalette::deepAmber));
    EXPECT_EQ(rig.child<QLabel>(QStringLiteral("permissionDescription"))->text(),
              "Not authorized yet · Asked once on first enable and remembered permanently.");

    rig.click(QStringLiteral("permissionButton"));
    EXPECT_FALSE(button->isEnabled()) << "disabled while the authorization runs";
    rig.click(QStringLiteral("permissionButton"));
    rig.controller().tasks->releaseAll();
    EXPECT_EQ(rig.controller().guard->installCount, 1) << "the disabled button asked nothing more";
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(button->text(), "Revoke Permission");
    EXPECT_EQ(symbol()->symbol(), "checkmark.seal.fill");
    EXPECT_EQ(symbol()->color(), quorGlassTokens().success);

    rig.click(QStringLiteral("permissionButton"));
    EXPECT_FALSE(button->isEnabled()) << "disabled while the revocation runs";
    rig.controller().tasks->releaseAll();
    EXPECT_EQ(rig.controller().guard->revokeCount, 1);
    EXPECT_EQ(button->text(), "Authorize Once");
    EXPECT_EQ(symbol()->symbol(), "key.fill");
}

TEST(WakeSettingsViewTest, AnUpgradeIsAskedForInItsOwnWords) {
    SettingsRig rig;
    rig.controller().guard->status = ClamshellAuthorizationStatus::needsUpgrade(1, 2);
    rig.open();
    EXPECT_EQ(rig.child<QLabel>(QStringLiteral("permissionDescription"))->text(),
              "Helper update required · Re-authorize once to keep passwordless mode active.");
    EXPECT_EQ(rig.child<QuorButton>(QStringLiteral("permissionButton"))->text(), "Authorize Once");
}

TEST(WakeSettingsViewTest, EverySwitchWritesItsSetting) {
    const std::vector<std::pair<const char*, bool WakeSettings::*>> switches{
        {"countdownSwitch", &WakeSettings::showCountdownInMenuBar},
        {"startInTraySwitch", &WakeSettings::startInMenuBarOnly},
        {"sessionOnLaunchSwitch", &WakeSettings::startSessionOnLaunch},
        {"batteryGuardSwitch", &WakeSettings::batteryGuardEnabled},
        {"thermalGuardSwitch", &WakeSettings::thermalGuardEnabled},
        {"pauseWhenLockedSwitch", &WakeSettings::pauseSessionWhenScreenLocked},
        {"notificationsSwitch", &WakeSettings::notificationsEnabled},
        {"soundEffectsSwitch", &WakeSettings::soundEffectsEnabled},
        {"hideTaskbarEntrySwitch", &WakeSettings::hideDockIcon},
    };
    SettingsRig rig;
    rig.open();
    for (const auto& [name, field] : switches) {
        SCOPED_TRACE(name);
        const bool before = rig.vm().settings().*field;
        auto* toggle = rig.child<QuorSwitch>(name);
        EXPECT_EQ(toggle->isChecked(), before);
        rig.click(name);
        EXPECT_EQ(rig.stored().*field, !before);
        EXPECT_EQ(toggle->isChecked(), !before);
    }
}

TEST(WakeSettingsViewTest, HidingTheTaskbarEntryAndLaunchingAtLoginGoThroughTheirOperations) {
    SettingsRig rig;
    rig.open();
    std::vector<bool> hidden;
    QObject::connect(&rig.vm(), &WakeStudioViewModel::hideDockIconChanged,
                     [&hidden](bool hide) { hidden.push_back(hide); });
    rig.click(QStringLiteral("hideTaskbarEntrySwitch"));
    EXPECT_EQ(hidden, std::vector<bool>{false}) << "the app is told to show its windows in the taskbar";

    rig.click(QStringLiteral("launchAtLoginSwitch"));
    EXPECT_TRUE(rig.vm().launchAtLogin());
    EXPECT_TRUE(QFile::exists(rig.controller().path(QStringLiteral("autostart/com.kelvane.tavigo.desktop"))));
    EXPECT_TRUE(rig.child<QuorSwitch>(QStringLiteral("launchAtLoginSwitch"))->isChecked());
}

TEST(WakeSettingsViewTest, ARefusedLoginItemShowsTheRealStateAgain) {
    SettingsRig rig;
    // A file where the autostart folder should be: the entry cannot be written.
    QFile blocker(rig.controller().path(QStringLiteral("autostart")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    rig.open();
    rig.click(QStringLiteral("launchAtLoginSwitch"));
    EXPECT_FALSE(rig.vm().launchAtLogin());
    EXPECT_FALSE(rig.child<QuorSwitch>(QStringLiteral("launchAtLoginSwitch"))->isChecked());
    EXPECT_TRUE(rig.vm().toastIsError());
}

TEST(WakeSettingsViewTest, ThemeAndRightClickChoicesAreStored) {
    SettingsRig rig;
    rig.open();
    rig.click(QStringLiteral("theme_flame"));
    EXPECT_EQ(rig.stored().menuBarIconTheme, MenuBarIconTheme::flame);
    EXPECT_TRUE(rig.child<QuorButton>(QStringLiteral("theme_flame"))->isActive());
    EXPECT_FALSE(rig.child<QuorButton>(QStringLiteral("theme_coffee"))->isActive());
    EXPECT_EQ(rig.child<QuorButton>(QStringLiteral("theme_flame"))->symbol(), "flame.fill");

    rig.choose(QStringLiteral("rightClickPicker"), 1);
    EXPECT_EQ(rig.stored().menuBarRightClickAction, MenuBarRightClickAction::contextMenu);
    EXPECT_EQ(rig.child<QComboBox>(QStringLiteral("rightClickPicker"))->currentText(), "Quick Context Menu");
}

TEST(WakeSettingsViewTest, ALanguageChoiceRedrawsEveryOpenViewAtOnceAndIsStored) {
    SettingsRig rig;
    rig.open();
    MenuBarWakePopoverView popover(rig.vm(), MenuBarWakeActions{[] {}, [] {}});
    auto* menu = rig.view->findChild<QuorLanguagePicker*>()->menu();
    emit menu->activated(menu->findData(QStringLiteral("tr")));
    EXPECT_EQ(rig.vm().language(), QuorLanguage::tr);
    EXPECT_EQ(rig.view->state().safetyTitle, "Pil, Termal & Kilit Güvenlik Korumaları");
    EXPECT_TRUE(visibleTexts(rig.view.get()).contains("Tepsi & Başlangıç"));
    EXPECT_EQ(popover.state().statePill, "Pasif") << "the popover redrew too";
    EXPECT_EQ(rig.vm().languagePreference()->storedPreferenceCode(), "tr");

    emit menu->activated(0);
    EXPECT_EQ(rig.vm().languagePreference()->storedPreferenceCode(), "system")
        << "following the system stores no language over it";
    EXPECT_EQ(rig.vm().language(), quorSystemResolvedLanguage());
}

TEST(WakeSettingsViewTest, TheVersionAndLogsSheetIsModalAndClosesByEscape) {
    SettingsRig rig;
    rig.open();
    EXPECT_FALSE(rig.view->showVersionLogs());
    rig.click(QStringLiteral("versionLogsButton"));
    ASSERT_TRUE(rig.view->showVersionLogs());
    QuorVersionAndLogsSheet* sheet = rig.view->versionLogsSheet();
    EXPECT_TRUE(sheet->isModal());
    EXPECT_EQ(sheet->size(), QSize(680, 560));
    EXPECT_TRUE(sheet->view()->isVisible());
    QTest::keyClick(sheet->view(), Qt::Key_Escape);
    EXPECT_FALSE(rig.view->showVersionLogs()) << "dismissed by the platform's own means";

    rig.view->setShowVersionLogs(true);
    ASSERT_TRUE(rig.view->showVersionLogs());
    rig.view->setShowVersionLogs(false);
    EXPECT_FALSE(rig.view->showVersionLogs());
}

TEST(WakeSettingsViewTest, TheVisibleTextsInEnglishAndTurkish) {
    const QStringList english{
        "Tray & Startup",
        "Tray Icon Theme",
        "Coffee Cup",
        "Power Bolt",
        "Awake Eye",
        "Sun & Moon",
        "Flame",
        "Show live countdown on Tray Icon",
        "Tray Only (Hide Taskbar Entry)",
        "Start silently in Tray (do not open Studio window)",
        "Tray Icon Right-Click:",
        "Instant Toggle",
        "Launch Tavigo automatically at login",
        "Start an indefinite session on app launch",
        "Default quick toggle duration:",
        "30m",
        "Language:",
        "English",
        "Battery, Thermal & Lock Safety Guardrails",
        "Auto-end session on battery when charge ≤ 15%",
        "−",
        "+",
        "Auto-end session on critical system thermal state",
        "Pause keep-awake while screen is locked",
        "Snooze trigger after manual stop: 15 min",
        "−",
        "+",
        "Closed-Display Mode Permission",
        "Remembered · Enabling or disabling Closed-Display Mode will never ask for your password again.",
        "Revoke Permission",
        "Desktop Notifications",
        "Sound Effects",
        "Global Shortcuts & Diagnostics",
        "Version & Runtime Logs",
        "Toggle Keep-Awake Session",
        "Ctrl+Alt+W",
        "Open / Focus Tavigo Studio",
        "Ctrl+Alt+S",
        "Sleep Display Now (Keep System Awake)",
        "Ctrl+Alt+Shift+D",
        "This desktop session offers no global shortcuts; these keys do nothing here.",
        "URL Scheme Automation (Shortcuts / Launchers / Terminal):",
        "tavigo://toggle · tavigo://start?minutes=45 · tavigo://start?indefinite=1 · tavigo://stop · "
        "tavigo://sleep-display",
    };
    const QStringList turkish{
        "Tepsi & Başlangıç",
        "Tepsi Simgesi Teması",
        "Kahve Fincanı",
        "Enerji Şimşeği",
        "Açık Göz",
        "Güneş / Ay",
        "Alev",
        "Tepsi simgesinde canlı geri sayım göster",
        "Yalnızca Tepside Çalış (Görev Çubuğu Simgesini Gizle)",
        "Başlangıçta yalnızca tepside aç (pencere açma)",
        "Tepsi Simgesi Sağ Tık:",
        "Anında Aç/Kapa",
        "Oturum açılışında Tavigo'i otomatik başlat",
        "Uygulama açıldığında süresiz uyanıklık başlat",
        "Varsayılan hızlı başlatma süresi:",
        "30m",
        "Dil:",
        "Türkçe (Turkish)",
        "Pil, Termal & Kilit Güvenlik Korumaları",
        "Pildeyken şarj ≤ %15 olunca oturumu otomatik kapat",
        "−",
        "+",
        "Kritik sistem sıcaklık seviyesinde oturumu otomatik kapat",
        "Ekran kilitliyken uyku engellemeyi duraklat",
        "Manuel durdurma sonrası tetikleyici erteleme: 15 dk",
        "−",
        "+",
        "Kapalı Kapak Modu Yönetici Yetkisi",
        "Hatırlandı · Kapalı Kapak Modunu açıp kapatırken bir daha yönetici parolası istenmez.",
        "Yetkiyi Kaldır",
        "Masaüstü Bildirimleri",
        "Ses Efektleri",
        "Genel Kısayollar & Sürüm/Loglar",
        "Sürüm & Çalışma Logları",
        "Uyanık Tutma Oturumunu Aç/Kapat",
        "Ctrl+Alt+W",
        "Tavigo Stüdyo Penceresini Aç/Öne Getir",
        "Ctrl+Alt+S",
        "Ekranı Hemen Uyut (Sistem Uyanık Kalsın)",
        "Ctrl+Alt+Shift+D",
        "Bu masaüstü oturumu genel kısayol sunmuyor; bu tuşlar burada çalışmaz.",
        "URL Scheme Otomasyonu (Kısayollar / Başlatıcılar / Terminal):",
        "tavigo://toggle · tavigo://start?minutes=45 · tavigo://start?indefinite=1 · tavigo://stop · "
        "tavigo://sleep-display",
    };
    SettingsRig rig;
    rig.open([](WakeSettings& s) { s.defaultQuickDurationSeconds = 1800; });
    EXPECT_EQ(visibleTexts(rig.view.get()), english);
    rig.vm().setLanguage(QuorLanguage::tr);
    EXPECT_EQ(visibleTexts(rig.view.get()), turkish);
}

}  // namespace
}  // namespace tavigo::testing
