#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

#include "app/TavigoAppDelegate.h"
#include "controller/WakeStudioViewModel.h"
#include "kit/design/QuorAppMenuController.h"
#include "kit/design/QuorDesktopTitlebarSettings.h"
#include "ui/files/WakeFileDialogHook.h"
#include "ui/tray/MenuBarWakeController.h"
#include "ui/window/WakeStudioWindowController.h"

namespace tavigo {

struct TavigoDesktopSetup {
    // Whether a tray host runs (a StatusNotifierItem watcher or an XEmbed tray).
    std::function<bool()> hasTrayHost{};
    // The settings file the studio window's frame is kept in.
    QString settingsFile{QuorLanguagePreference::standardSettingsFile()};
    // Where the desktop's title-bar settings and colour scheme are read.
    QDBusConnection sessionBus{QDBusConnection::sessionBus()};
    // Where the menu's feedback item and the studio header's feedback button lead.
    QuorFeedbackSetup feedback{};
};

// The desktop app around the controller: the tray item with its popover, the studio window with its
// menu bar and the desktop's file dialogs. It opens the studio window at start unless the user chose to start
// in the tray, and always when no tray host runs, since the app could not be reached otherwise; closing the
// window never quits. Lives on the GUI thread of a QApplication, and must go before the controller does.
class TavigoDesktop final : public QObject {
    Q_OBJECT

  public:
    TavigoDesktop(WakeStudioViewModel& vm, QuorAppLogger& logger, TavigoDesktopSetup setup = {});
    ~TavigoDesktop() override;

    // The bus calls: `Activate` shows the studio window, and a URL of an `Open` that asks for the
    // studio shows it with the activation that came with the call.
    void serve(TavigoAppDelegate& delegate);
    void showStudio(const WakeWindowActivation& activation = {});

    // The studio window's owner and its menus, made on the first call.
    [[nodiscard]] WakeStudioWindowController& studioWindow();
    [[nodiscard]] QuorAppMenuController& menu();
    [[nodiscard]] MenuBarWakeController& tray() { return *tray_; }

    // The desktop's own file dialogs, for the screens and the history export.
    static WakeFileDialogHook& fileDialogs();
    // The history export's save dialog, over the window the user works in.
    static std::unique_ptr<WakeExportLocationPicker> makeExportPicker();

  private:
    void buildTray();
    void buildStudio();
    void openAtStart(bool hasTrayHost);
    void openSettings();

    WakeStudioViewModel& vm_;
    QuorAppLogger& logger_;
    TavigoDesktopSetup setup_;
    TavigoAppDelegate* delegate_{};
    std::unique_ptr<QuorDesktopTitlebarSettings> titlebarSettings_;
    std::unique_ptr<QuorAppMenuController> menu_;
    std::unique_ptr<WakeStudioWindowController> window_;
    std::unique_ptr<MenuBarWakeController> tray_;
};

}  // namespace tavigo
