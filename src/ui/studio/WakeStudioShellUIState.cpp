#include "ui/studio/WakeStudioShellUIState.h"

#include "kit/localization/QuorLocalizationStore.h"
#include "ui/studio/WakeStudioTabInfo.h"

namespace tavigo {
namespace {

std::vector<WakeStudioTabButtonUIState> tabButtons(WakeStudioTab selected, QuorLanguage language) {
    std::vector<WakeStudioTabButtonUIState> buttons;
    for (const WakeStudioTabInfo& info : wakeStudioTabs()) {
        buttons.push_back(
            {info.tab, quorText(info.titleEN, info.titleTR, language), info.symbol, info.tab == selected});
    }
    return buttons;
}

WakeStudioHeaderButtonUIState keepAwakeButton(bool isRunning, QuorLanguage language) {
    const QString help = quorText(QStringLiteral("Toggle keep-awake (Ctrl+Alt+W)"),
                                  QStringLiteral("Uyanık tutmayı aç/kapat (Ctrl+Alt+W)"), language);
    if (isRunning) {
        return {quorText(QStringLiteral("Turn Off"), QStringLiteral("Kapat"), language),
                QStringLiteral("stop.fill"), help};
    }
    return {quorText(QStringLiteral("Keep Awake"), QStringLiteral("Uyanık Tut"), language),
            QStringLiteral("bolt.fill"), help};
}

std::optional<QString> pausedBanner(const WakeStudioViewModel& vm) {
    if (!vm.isScreenLocked() || !vm.settings().pauseSessionWhenScreenLocked || !vm.activeSession()) {
        return std::nullopt;
    }
    return quorText(QStringLiteral("Screen is locked — sleep inhibitors are temporarily paused."),
                    QStringLiteral("Ekran kilitli — uyku engelleme geçici olarak duraklatıldı."),
                    vm.language());
}

}  // namespace

WakeStudioShellUIState makeWakeStudioShellUIState(const WakeStudioViewModel& vm) {
    const QuorLanguage language = vm.language();
    return {
        .language = language,
        .appName = QStringLiteral("Tavigo"),
        .subtitle =
            quorText(QStringLiteral("Smart Keep-Awake"), QStringLiteral("Akıllı Uyku Engelleyici"), language),
        .tabs = tabButtons(vm.selectedTab(), language),
        .sleepDisplay = {quorText(QStringLiteral("Sleep Display"), QStringLiteral("Ekranı Uyut"), language),
                         QStringLiteral("moon.stars.fill"),
                         quorText(
                             QStringLiteral("Turn off display now while keeping the system awake "
                                            "(Ctrl+Alt+Shift+D)"),
                             QStringLiteral("Ekranı hemen kapat, sistem uyanık kalsın (Ctrl+Alt+Shift+D)"),
                             language)},
        .keepAwake = keepAwakeButton(vm.activeSession().has_value(), language),
        .pausedBanner = pausedBanner(vm),
    };
}

}  // namespace tavigo
