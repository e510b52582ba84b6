#pragma once

#include <QMenu>
#include <QObject>
#include <QSystemTrayIcon>
#include <functional>
#include <memory>

#include "ui/tray/MenuBarPanelSources.h"
#include "ui/tray/MenuBarWakeActions.h"

namespace tavigo {

class MenuBarWakePopoverWindow;
class WakeStudioViewModel;

// The tray item: a QSystemTrayIcon (a StatusNotifierItem where a watcher runs, else an XEmbed icon)
// showing whether the computer is kept awake, the popover window a left click opens beside it and
// the context menu a right click opens. The icon has no context menu of its own, so right clicks
// reach this controller, which toggles keep-awake or builds the menu as the settings say.
//
// The icon, its colour and its tooltip follow the controller's session, settings, screen lock,
// language and closed-display guard, and its clock while a session runs; while idle the icon takes the
// panel's text colour as `panelSources` tell it. The popover reports its
// visibility to the controller (`setPopoverVisible`) on every change. Must be destroyed before the
// view model.
class MenuBarWakeController : public QObject {
    Q_OBJECT

  public:
    // Builds the popover's content as a child of `parent`; called once, when the popover first opens.
    using PopoverContentFactory = std::function<QWidget*(QWidget* parent)>;

    MenuBarWakeController(WakeStudioViewModel& viewModel, MenuBarWakeActions actions,
                          PopoverContentFactory popoverContent, MenuBarPanelSources panelSources,
                          QObject* parent = nullptr);
    ~MenuBarWakeController() override;

    // Opens the popover beside the icon (at the pointer where the icon's place is unknown), kept on
    // the screen; nothing when it is open.
    void showPopover();
    void closePopover();
    [[nodiscard]] bool isPopoverShown() const;
    // Builds the context menu for the present state and opens it at the pointer.
    void showContextMenu();
    // Answers a click on the icon made with `modifiers` held (see menuBarClickResponse).
    void handleClick(QSystemTrayIcon::ActivationReason reason, Qt::KeyboardModifiers modifiers);

    [[nodiscard]] const QSystemTrayIcon& trayIcon() const { return trayIcon_; }
    [[nodiscard]] QWidget* popoverWindow() const;
    // The menu the last right click built, until the next one replaces it.
    [[nodiscard]] QMenu* contextMenu() const { return contextMenu_.get(); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void render();
    [[nodiscard]] QColor idleColor() const;

    WakeStudioViewModel& vm_;
    MenuBarWakeActions actions_;
    MenuBarPanelSources panelSources_;
    QSystemTrayIcon trayIcon_;
    std::unique_ptr<MenuBarWakePopoverWindow> popover_;
    std::unique_ptr<QMenu> contextMenu_;
    QString iconSymbol_;
    QColor iconColor_;
};

}  // namespace tavigo
