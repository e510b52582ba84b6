#include "ui/window/WakeAppMenu.h"

#include "kit/localization/QuorLocalizationStore.h"

namespace tavigo {

namespace {

QuorMenuTitle pair(WakeStudioViewModel& vm, QString en, QString tr) {
    return [&vm, en = std::move(en), tr = std::move(tr)] { return quorText(en, tr, vm.language()); };
}

}  // namespace

QuorCustomMenu wakeTavigoMenu(WakeStudioViewModel& vm, std::function<void()> showStudio) {
    const QuorMenuTitle startOrStop = [&vm] {
        return vm.activeSession()
                   ? quorText(QStringLiteral("Turn Off Keep-Awake (Ctrl+Alt+W)"),
                              QStringLiteral("Uyku Engellemeyi Kapat (Ctrl+Alt+W)"), vm.language())
                   : quorText(QStringLiteral("Start Keep-Awake (Ctrl+Alt+W)"),
                              QStringLiteral("Uyanık Tutmayı Başlat (Ctrl+Alt+W)"), vm.language());
    };
    return {
        .title = [] { return QStringLiteral("Tavigo"); },
        .elements =
            {
                {QuorMenuItem{.title = startOrStop, .action = [&vm] { vm.toggleQuickAwake(); }}},
                {QuorMenuItem{.title = pair(vm, QStringLiteral("Keep Awake Indefinitely"),
                                            QStringLiteral("Süresiz Uyanık Tut")),
                              .shortcut = QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_I),
                              .action =
                                  [&vm] {
                                      vm.startSession(WakeSessionMode::indefinitely(), std::nullopt,
                                                      WakeSessionOrigin::manual());
                                  }}},
                {QuorMenuDivider{}},
                {QuorMenuItem{.title = pair(vm, QStringLiteral("Open Studio Window (Ctrl+Alt+S)"),
                                            QStringLiteral("Stüdyo Penceresini Aç (Ctrl+Alt+S)")),
                              .action = std::move(showStudio)}},
                {QuorMenuItem{
                    .title =
                        pair(vm, QStringLiteral("Sleep Display Now · Keep Computer Awake (Ctrl+Alt+Shift+D)"),
                             QStringLiteral("Ekranı Hemen Uyut · Bilgisayar Uyanık (Ctrl+Alt+Shift+D)")),
                    .action = [&vm] { vm.sleepDisplayKeepSystemAwake(); }}},
                {QuorMenuItem{.title = pair(vm, QStringLiteral("Refresh System Inhibitors"),
                                            QStringLiteral("Sistem Engelleyicilerini Yenile")),
                              .shortcut = QKeySequence(Qt::CTRL | Qt::Key_R),
                              .action = [&vm] { vm.refreshEnvironmentAndAssertions(); }}},
            },
    };
}

QuorAppMenuSetup wakeAppMenuSetup(WakeStudioViewModel& vm, WakeAppMenuActions actions) {
    return {
        .appName = QStringLiteral("Tavigo"),
        .language = [&vm] { return vm.language(); },
        .onOpenSettings = std::move(actions.openSettings),
        .feedback = std::move(actions.feedback),
        .customMenus = {wakeTavigoMenu(vm, std::move(actions.showStudio))},
    };
}

}  // namespace tavigo
