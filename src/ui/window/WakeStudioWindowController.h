#pragma once

#include <QObject>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>

#include "controller/WakeStudioViewModel.h"
#include "kit/localization/QuorLanguagePreference.h"
#include "ui/window/WakeStudioWindow.h"
#include "ui/window/WakeWindowActivation.h"

class QMenuBar;

namespace tavigo {

class QuorDesktopTitlebarSettings;
class QuorUnifiedHeaderBar;
class WakeStudioMenuButton;

// Builds what the studio window shows: fills `header.contentLayout()` with the header row's items
// and returns the body, a child of `parent`.
using WakeStudioContentFactory = std::function<QWidget*(QuorUnifiedHeaderBar& header, QWidget* parent)>;

struct WakeStudioWindowSetup {
    WakeStudioContentFactory content{};
    // Told whether the user can see the window (repeats are possible).
    std::function<void(bool visible)> onVisibilityChanged{};
    // The app's menu bar, taken over by the window: the desktop's global menu shows it where one
    // runs, else a menu button at the end of the header opens its menus. Absent: no menus.
    QMenuBar* menuBar{};
    // Where the window buttons go and what a double click does; absent: the common defaults.
    QuorDesktopTitlebarSettings* titlebarSettings{};
    // The settings file the window's frame is kept in.
    QString settingsFile{QuorLanguagePreference::standardSettingsFile()};
};

// Owns the one studio window: a frameless window whose header row is its title bar, over the
// product's ground. Made on first use and kept when closed, so its state survives until it is shown
// again; its frame is kept in the settings across runs. Its taskbar entry follows the controller's
// hide-taskbar-entry setting, switched in place.
class WakeStudioWindowController final : public QObject {
    Q_OBJECT

  public:
    static constexpr QSize contentSize{1180, 760};
    static constexpr QSize minimumContentSize{1080, 680};
    static inline const QString title = QStringLiteral("Tavigo — by Kelvane");
    static inline const QString frameKey = QStringLiteral("com.kelvane.tavigo.studioWindow");

    WakeStudioWindowController(WakeStudioViewModel& vm, WakeStudioWindowSetup setup,
                               QObject* parent = nullptr);
    ~WakeStudioWindowController() override;

    // The window, made on the first call at its saved frame (else centred at its standard size).
    WakeStudioWindow& ensureWindow();
    // Makes the window visible (restored when minimized), raises it and makes it the active window.
    void show(const WakeWindowActivation& activation = {});
    // Absent until the window is first made.
    [[nodiscard]] WakeStudioWindow* window() const { return window_.get(); }
    [[nodiscard]] QuorUnifiedHeaderBar* header() const { return header_; }
    // Absent where the desktop shows the menu bar itself.
    [[nodiscard]] WakeStudioMenuButton* menuButton() const { return menuButton_; }

  private:
    void build();
    void attachMenuBar();
    void followTitlebarSettings();
    void applyLanguage();
    void applyTaskbarEntry();
    void restoreFrame();
    void saveFrame() const;
    void report(bool visible);

    WakeStudioViewModel& vm_;
    WakeStudioWindowSetup setup_;
    std::unique_ptr<WakeStudioWindow> window_;
    QuorUnifiedHeaderBar* header_{};
    WakeStudioMenuButton* menuButton_{};
    // Set while the window is hidden and shown again to change its kind; that is no visibility change.
    bool isSwitchingKind_{};
};

}  // namespace tavigo
