#include "ui/tray/MenuBarStatusUIState.h"

#include "controller/WakeStudioTexts.h"
#include "controller/WakeStudioViewModel.h"
#include "kit/localization/QuorLocalizationStore.h"

namespace tavigo {

namespace {

QString rightClickHint(const WakeStudioViewModel& vm) {
    const QuorLanguage language = vm.language();
    if (vm.settings().menuBarRightClickAction == MenuBarRightClickAction::contextMenu) {
        return quorText(QStringLiteral("Right-click for menu"), QStringLiteral("Menü için sağ tık"),
                        language);
    }
    if (vm.isAwake()) {
        return quorText(QStringLiteral("Right-click to stop"), QStringLiteral("Durdurmak için sağ tık"),
                        language);
    }
    return quorText(QStringLiteral("Right-click to wake now"),
                    QStringLiteral("Hemen uyanık tutmak için sağ tık"), language);
}

QString policyText(const WakeStudioViewModel& vm, const ActiveWakeSession& session) {
    const QuorLanguage language = vm.language();
    if (vm.isClamshellGuardActive()) {
        return quorText(QStringLiteral("CLOSED-DISPLAY (cancels on unplug)"),
                        QStringLiteral("KAPALI KAPAK (şarj çıkınca iptal)"), language);
    }
    if (session.policy.keepDisplayAwake) {
        return quorText(QStringLiteral("Display + System"), QStringLiteral("Ekran + Sistem"), language);
    }
    return quorText(QStringLiteral("System Only"), QStringLiteral("Yalnızca Sistem"), language);
}

QString stateText(const WakeStudioViewModel& vm) {
    const QuorLanguage language = vm.language();
    if (!vm.isAwake()) {
        return quorText(QStringLiteral("Standby"), QStringLiteral("Beklemede"), language);
    }
    const ActiveWakeSession& session = *vm.activeSession();
    return quorText(QStringLiteral("Awake"), QStringLiteral("Uyanık"), language) + QStringLiteral(" (") +
           describeMode(session.mode, language) + QStringLiteral(" · ") + policyText(vm, session) + u')';
}

std::optional<QColor> awakeTone(const WakeStudioViewModel& vm) {
    if (!vm.isAwake()) {
        return std::nullopt;
    }
    if (vm.isClamshellGuardActive()) {
        return menuBarGuardTone();
    }
    if (vm.activeSession()->policy.keepDisplayAwake) {
        return menuBarDisplayTone();
    }
    return menuBarSystemOnlyTone();
}

}  // namespace

QColor menuBarGuardTone() {
    return QColor::fromRgbF(1.0F, 0.39F, 0.49F);
}
QColor menuBarDisplayTone() {
    return QColor::fromRgbF(1.0F, 0.66F, 0.36F);
}
QColor menuBarSystemOnlyTone() {
    return QColor::fromRgbF(0.36F, 0.77F, 1.0F);
}

MenuBarStatusUIState makeMenuBarStatusUIState(const WakeStudioViewModel& vm) {
    const MenuBarIconTheme theme = vm.settings().menuBarIconTheme;
    MenuBarStatusUIState state;
    state.symbol = vm.isAwake() ? activeSymbol(theme) : idleSymbol(theme);
    state.awakeTone = awakeTone(vm);
    state.label = vm.menuBarStatusLabel();
    if (state.label && state.label->isEmpty()) {
        state.label.reset();
    }
    state.toolTip = QStringLiteral("Tavigo · ") + stateText(vm) + QStringLiteral(" · ") + rightClickHint(vm);
    if (state.label) {
        state.toolTip = *state.label + QStringLiteral(" · ") + state.toolTip;
    }
    return state;
}

}  // namespace tavigo
