#include "ui/tray/MenuBarContextMenuUIState.h"

#include "controller/WakeStudioViewModel.h"
#include "kit/localization/QuorLocalizationStore.h"

namespace tavigo {

MenuBarContextMenuUIState makeMenuBarContextMenuUIState(const WakeStudioViewModel& vm) {
    const QuorLanguage language = vm.language();
    const auto text = [language](const char* en, const char* tr) {
        return quorText(QString::fromUtf8(en), QString::fromUtf8(tr), language);
    };
    const bool hasSession = vm.activeSession().has_value();

    MenuBarContextMenuUIState state;
    state.toggleAwake = hasSession
                            ? text("Turn Off Keep-Awake (Ctrl+Alt+W)", "Uyku Engellemeyi Kapat (Ctrl+Alt+W)")
                            : text("Keep Awake Now (Ctrl+Alt+W)", "Hemen Uyanık Tut (Ctrl+Alt+W)");
    state.quickDuration = text("Quick Duration", "Hızlı Süre");
    for (const QuickDurationPreset& preset : vm.quickPresets()) {
        state.presets << quorText(preset.titleEN, preset.titleTR, language);
    }
    if (hasSession) {
        state.extendQuarterHour = text("Extend +15 Minutes", "+15 Dakika Uzat");
        state.extendHour = text("Extend +1 Hour", "+1 Saat Uzat");
    }
    state.sleepDisplay =
        text("Sleep Display Now (Keep Computer Awake)", "Ekranı Hemen Uyut (Bilgisayar Uyanık Kalsın)");
    state.taskbarEntry =
        vm.settings().hideDockIcon
            ? text("Show Taskbar Entry", "Görev Çubuğu Simgesini Göster")
            : text("Hide Taskbar Entry (Tray Only)", "Görev Çubuğu Simgesini Gizle (Sadece Tepsi)");
    state.openStudio = text("Open Tavigo Studio (Ctrl+Alt+S)", "Tavigo Stüdyoyu Aç (Ctrl+Alt+S)");
    state.quit = text("Quit Tavigo", "Tavigo'ten Çık");
    return state;
}

}  // namespace tavigo
