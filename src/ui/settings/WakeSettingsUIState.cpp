#include "ui/settings/WakeSettingsUIState.h"

#include <algorithm>

#include "controller/WakeStudioViewModel.h"
#include "kit/localization/QuorLocalizationStore.h"

namespace tavigo {
namespace {

// Resolves English/Turkish pairs in one language.
class Texts {
  public:
    explicit Texts(QuorLanguage language) : language_(language) {}

    QString operator()(const char* en, const char* tr) const {
        return quorText(QString::fromUtf8(en), QString::fromUtf8(tr), language_);
    }
    WakeSettingsToggle toggle(const char* en, const char* tr, bool isOn) const {
        return {(*this)(en, tr), isOn};
    }

  private:
    QuorLanguage language_;
};

std::vector<WakeSettingsThemeChoice> themeChoices(const WakeStudioViewModel& vm) {
    std::vector<WakeSettingsThemeChoice> choices;
    for (const MenuBarIconTheme theme : allCases<MenuBarIconTheme>()) {
        choices.push_back({theme, activeSymbol(theme),
                           quorText(displayName(theme, false), displayName(theme, true), vm.language()),
                           theme == vm.settings().menuBarIconTheme});
    }
    return choices;
}

QString permissionDescription(const ClamshellAuthorizationStatus& status, const Texts& text) {
    if (status.isAuthorized()) {
        return text(
            "Remembered · Enabling or disabling Closed-Display Mode will never ask for your password again.",
            "Hatırlandı · Kapalı Kapak Modunu açıp kapatırken bir daha yönetici parolası istenmez.");
    }
    if (std::holds_alternative<ClamshellAuthorizationStatus::NeedsUpgrade>(status.value)) {
        return text("Helper update required · Re-authorize once to keep passwordless mode active.",
                    "Yardımcı güncellemesi gerekli · Parolasız kullanım için bir kez yeniden yetkilendirin.");
    }
    return text("Not authorized yet · Asked once on first enable and remembered permanently.",
                "Henüz yetkilendirilmedi · İlk kullanımda 1 kez sorulur ve kalıcı olarak hatırlanır.");
}

WakeSettingsPermission permission(const WakeStudioViewModel& vm, const Texts& text) {
    const bool authorized = vm.clamshellAuthorizationStatus().isAuthorized();
    return {authorized,
            authorized ? QStringLiteral("checkmark.seal.fill") : QStringLiteral("key.fill"),
            text("Closed-Display Mode Permission", "Kapalı Kapak Modu Yönetici Yetkisi"),
            permissionDescription(vm.clamshellAuthorizationStatus(), text),
            authorized ? text("Revoke Permission", "Yetkiyi Kaldır")
                       : text("Authorize Once", "1 Kez Yetkilendir"),
            !vm.isUpdatingClamshellAuthorization()};
}

std::vector<WakeSettingsShortcut> shortcuts(const Texts& text) {
    return {
        {text("Toggle Keep-Awake Session", "Uyanık Tutma Oturumunu Aç/Kapat"), QStringLiteral("Ctrl+Alt+W")},
        {text("Open / Focus Tavigo Studio", "Tavigo Stüdyo Penceresini Aç/Öne Getir"),
         QStringLiteral("Ctrl+Alt+S")},
        {text("Sleep Display Now (Keep System Awake)", "Ekranı Hemen Uyut (Sistem Uyanık Kalsın)"),
         QStringLiteral("Ctrl+Alt+Shift+D")},
    };
}

void fillStartupCard(WakeSettingsUIState& state, const WakeStudioViewModel& vm, const Texts& text) {
    const WakeSettings& settings = vm.settings();
    state.startupTitle = text("Tray & Startup", "Tepsi & Başlangıç");
    state.themeCaption = text("Tray Icon Theme", "Tepsi Simgesi Teması");
    state.themes = themeChoices(vm);
    state.countdown =
        text.toggle("Show live countdown on Tray Icon", "Tepsi simgesinde canlı geri sayım göster",
                    settings.showCountdownInMenuBar);
    state.hideTaskbarEntry =
        text.toggle("Tray Only (Hide Taskbar Entry)", "Yalnızca Tepside Çalış (Görev Çubuğu Simgesini Gizle)",
                    settings.hideDockIcon);
    state.startInTray =
        text.toggle("Start silently in Tray (do not open Studio window)",
                    "Başlangıçta yalnızca tepside aç (pencere açma)", settings.startInMenuBarOnly);
    state.rightClickCaption = text("Tray Icon Right-Click:", "Tepsi Simgesi Sağ Tık:");
    state.rightClickChoices = {text("Instant Toggle", "Anında Aç/Kapa"),
                               text("Quick Context Menu", "Hızlı Bağlam Menüsü")};
    state.rightClickIndex =
        static_cast<int>(std::find(settingsRightClickActions.begin(), settingsRightClickActions.end(),
                                   settings.menuBarRightClickAction) -
                         settingsRightClickActions.begin());
    state.launchAtLogin = text.toggle("Launch Tavigo automatically at login",
                                      "Oturum açılışında Tavigo'i otomatik başlat", vm.launchAtLogin());
    state.sessionOnLaunch =
        text.toggle("Start an indefinite session on app launch",
                    "Uygulama açıldığında süresiz uyanıklık başlat", settings.startSessionOnLaunch);
    state.durationCaption = text("Default quick toggle duration:", "Varsayılan hızlı başlatma süresi:");
    state.durationChoices = {text("Indefinitely (∞)", "Süresiz (∞)"),
                             QStringLiteral("15m"),
                             QStringLiteral("30m"),
                             QStringLiteral("1h"),
                             QStringLiteral("2h"),
                             QStringLiteral("4h")};
    state.durationIndex = settingsDurationIndex(settings.defaultQuickDurationSeconds);
    state.languageCaption = text("Language:", "Dil:");
}

void fillSafetyCard(WakeSettingsUIState& state, const WakeStudioViewModel& vm, const Texts& text) {
    const WakeSettings& settings = vm.settings();
    const QString percent = QString::number(settings.batteryGuardMinimumPercent);
    state.safetyTitle =
        text("Battery, Thermal & Lock Safety Guardrails", "Pil, Termal & Kilit Güvenlik Korumaları");
    state.batteryGuard = {text("Auto-end session on battery when charge ≤ ", "Pildeyken şarj ≤ %") + percent +
                              text("%", " olunca oturumu otomatik kapat"),
                          settings.batteryGuardEnabled};
    state.batteryGuardPercent = settings.batteryGuardMinimumPercent;
    state.thermalGuard = text.toggle("Auto-end session on critical system thermal state",
                                     "Kritik sistem sıcaklık seviyesinde oturumu otomatik kapat",
                                     settings.thermalGuardEnabled);
    state.pauseWhenLocked =
        text.toggle("Pause keep-awake while screen is locked", "Ekran kilitliyken uyku engellemeyi duraklat",
                    settings.pauseSessionWhenScreenLocked);
    state.snoozeText =
        text("Snooze trigger after manual stop: ", "Manuel durdurma sonrası tetikleyici erteleme: ") +
        QString::number(settings.manualStopTriggerSnoozeMinutes) + text(" min", " dk");
    state.snoozeMinutes = settings.manualStopTriggerSnoozeMinutes;
    state.permission = permission(vm, text);
    state.notifications =
        text.toggle("Desktop Notifications", "Masaüstü Bildirimleri", settings.notificationsEnabled);
    state.soundEffects = text.toggle("Sound Effects", "Ses Efektleri", settings.soundEffectsEnabled);
}

void fillShortcutsCard(WakeSettingsUIState& state, const WakeStudioViewModel& vm, const Texts& text) {
    state.shortcutsTitle = text("Global Shortcuts & Diagnostics", "Genel Kısayollar & Sürüm/Loglar");
    state.versionLogsTitle = text("Version & Runtime Logs", "Sürüm & Çalışma Logları");
    state.shortcuts = shortcuts(text);
    if (!vm.hasGlobalShortcuts()) {
        state.shortcutsUnavailable =
            text("This desktop session offers no global shortcuts; these keys do nothing here.",
                 "Bu masaüstü oturumu genel kısayol sunmuyor; bu tuşlar burada çalışmaz.");
    }
    state.urlCaption = text("URL Scheme Automation (Shortcuts / Launchers / Terminal):",
                            "URL Scheme Otomasyonu (Kısayollar / Başlatıcılar / Terminal):");
    state.urlLine = QStringLiteral(
        "tavigo://toggle · tavigo://start?minutes=45 · tavigo://start?indefinite=1 · tavigo://stop · "
        "tavigo://sleep-display");
}

}  // namespace

std::optional<int> settingsDurationIndex(double seconds) {
    const int minutes = static_cast<int>(seconds / 60);
    const auto found = std::find(settingsDurationMinutes.begin(), settingsDurationMinutes.end(), minutes);
    if (found == settingsDurationMinutes.end()) {
        return std::nullopt;
    }
    return static_cast<int>(found - settingsDurationMinutes.begin());
}

WakeSettingsUIState makeSettingsUIState(const WakeStudioViewModel& vm) {
    const Texts text(vm.language());
    WakeSettingsUIState state;
    fillStartupCard(state, vm, text);
    fillSafetyCard(state, vm, text);
    fillShortcutsCard(state, vm, text);
    return state;
}

}  // namespace tavigo
