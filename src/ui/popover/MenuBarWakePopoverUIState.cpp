#include "ui/popover/MenuBarWakePopoverUIState.h"

#include <algorithm>

#include "controller/WakeStudioTexts.h"
#include "controller/WakeStudioViewModel.h"
#include "kit/localization/QuorLocalizationStore.h"

namespace tavigo {
namespace {

// The line under the closed-display switch: the first situation that holds, in this order.
std::optional<QString> closedDisplayStatus(const WakeStudioViewModel& vm) {
    const QuorLanguage language = vm.language();
    const ClamshellGuardState::Value& guard = vm.clamshellGuardState().value;
    if (std::holds_alternative<ClamshellGuardState::Activating>(guard)) {
        return quorText(QStringLiteral("Authorizing..."), QStringLiteral("Yetkilendiriliyor..."), language);
    }
    if (std::holds_alternative<ClamshellGuardState::Active>(guard)) {
        return quorText(QStringLiteral("Active · Auto-cancels & sleeps if charger unplugs"),
                        QStringLiteral("Aktif · Şarj çıkarılınca anında iptal olur ve uyur"), language);
    }
    const bool preference = vm.settings().defaultPolicy.allowClosedDisplayMode;
    const bool pluggedIn = vm.environment().power.isPluggedIn;
    if (preference && pluggedIn) {
        return quorText(QStringLiteral("Remembered · Auto-enables when a session starts on AC"),
                        QStringLiteral("Hatırlandı · Şarjda oturum başlayınca otomatik aktif olur"),
                        language);
    }
    if (preference) {
        return quorText(QStringLiteral("Remembered (Paused on battery) · Auto-enables on AC"),
                        QStringLiteral("Hatırlandı (Pilde kapalı) · Şarj takılınca otomatik aktif olur"),
                        language);
    }
    if (!pluggedIn) {
        return quorText(QStringLiteral("Plug in AC charger to enable (bag/heat safety)"),
                        QStringLiteral("Açmak için şarjı takın (çanta/ısınma koruması)"), language);
    }
    if (vm.isClamshellAuthorizationRemembered()) {
        return quorText(QStringLiteral("Permission remembered · Instant toggle (no password)"),
                        QStringLiteral("Yetki hatırlandı · Parolasız tek tıkla açılır"), language);
    }
    return std::nullopt;
}

std::optional<MenuBarWakeClosedDisplayRow> closedDisplayRow(const WakeStudioViewModel& vm) {
    if (!vm.environment().power.hasBattery) {
        return std::nullopt;
    }
    const bool isOn = vm.isClamshellToggleOn();
    const bool activating =
        std::holds_alternative<ClamshellGuardState::Activating>(vm.clamshellGuardState().value);
    // Turning the mode on needs a machine that may run it now, unless the permission is remembered:
    // then the switch only saves the preference for the next time the charger is in.
    const bool blocked = vm.clamshellEligibility() != ClamshellEligibility::eligible && !isOn &&
                         !vm.isClamshellAuthorizationRemembered();
    return MenuBarWakeClosedDisplayRow{
        quorText(QStringLiteral("Closed-Display Mode (AC Only)"),
                 QStringLiteral("Kapalı Kapak Modu (Sadece Şarjda)"), vm.language()),
        isOn, !activating && !blocked, closedDisplayStatus(vm)};
}

std::optional<MenuBarWakeBatteryBadge> batteryBadge(const WakeStudioViewModel& vm) {
    const BatteryPowerState& power = vm.environment().power;
    if (!power.hasBattery) {
        return std::nullopt;
    }
    return MenuBarWakeBatteryBadge{
        QString::number(power.chargePercent) + u'%',
        power.isPluggedIn ? QStringLiteral("bolt.fill") : QStringLiteral("battery.75percent")};
}

QString hint(const WakeStudioViewModel& vm) {
    if (vm.settings().menuBarRightClickAction == MenuBarRightClickAction::contextMenu) {
        return quorText(QStringLiteral("Tip: Right-click icon for quick menu · Ctrl+Alt+W anywhere"),
                        QStringLiteral("İpucu: Hızlı menü için sağ tık · Her yerden Ctrl+Alt+W"),
                        vm.language());
    }
    return quorText(QStringLiteral("Tip: Right-click icon to toggle · Alt+Right-click for menu"),
                    QStringLiteral("İpucu: Hemen aç/kapat için ikona sağ tık · Menü için Alt+Sağ tık"),
                    vm.language());
}

QStringList presetTitles(const WakeStudioViewModel& vm) {
    QStringList titles;
    for (const QuickDurationPreset& preset : vm.quickPresets()) {
        titles << quorText(preset.titleEN, preset.titleTR, vm.language());
    }
    return titles;
}

int enabledRuleCount(const WakeStudioViewModel& vm) {
    return static_cast<int>(std::count_if(vm.triggers().begin(), vm.triggers().end(),
                                          [](const WakeTriggerRule& rule) { return rule.isEnabled; }));
}

}  // namespace

MenuBarWakeSessionStatus makePopoverSessionStatus(const WakeStudioViewModel& vm) {
    const std::optional<ActiveWakeSession>& session = vm.activeSession();
    if (!session) {
        return {quorText(QStringLiteral("Computer can sleep normally"),
                         QStringLiteral("Bilgisayar normal uyuyabilir"), vm.language()),
                false};
    }
    if (const std::optional<double> remaining = session->remainingSeconds(vm.now())) {
        return {WakeSessionEngine::formatClockDuration(std::max(0.0, *remaining)), true};
    }
    return {describeMode(session->mode, vm.language()), false};
}

MenuBarWakePopoverUIState makePopoverUIState(const WakeStudioViewModel& vm) {
    const QuorLanguage language = vm.language();
    const std::optional<ActiveWakeSession>& session = vm.activeSession();
    const auto text = [language](const char* en, const char* tr) {
        return quorText(QString::fromUtf8(en), QString::fromUtf8(tr), language);
    };
    MenuBarWakePopoverUIState state;
    state.appName = QStringLiteral("Tavigo");
    state.isAwake = vm.isAwake();
    state.statePill = state.isAwake ? text("Awake", "Uyanık") : text("Idle", "Pasif");
    state.mainButtonSymbol =
        session ? QStringLiteral("stop.fill") : activeSymbol(vm.settings().menuBarIconTheme);
    state.mainButtonHelp = text("Toggle Keep-Awake (Ctrl+Alt+W)", "Uyanık Tutmayı Aç/Kapat (Ctrl+Alt+W)");
    state.status = makePopoverSessionStatus(vm);
    if (session) {
        state.origin = WakeSessionEngine::originLabel(session->origin);
    }
    state.showsSessionButtons = session.has_value();
    state.stopTitle = text("Stop", "Durdur");
    state.quickSessionTitle = text("Quick Session", "Hızlı Oturum");
    state.presetTitles = presetTitles(vm);
    state.keepDisplayTitle = text("Keep Display Awake", "Ekranı Uyanık Tut");
    state.keepDisplayOn = (session ? session->policy : vm.settings().defaultPolicy).keepDisplayAwake;
    state.closedDisplay = closedDisplayRow(vm);
    state.triggersTitle =
        text("Smart Triggers (", "Akıllı Tetikleyiciler (") + QString::number(enabledRuleCount(vm)) + u')';
    state.triggersOn = vm.settings().triggersEnabled;
    state.battery = batteryBadge(vm);
    state.sleepDisplayTitle = text("Sleep Display", "Ekranı Uyut");
    state.openStudioTitle = text("Open Studio", "Stüdyoyu Aç");
    state.quitTitle = text("Quit", "Çıkış");
    state.hint = hint(vm);
    return state;
}

}  // namespace tavigo
