#include "ui/tray/MenuBarWakeController.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

#include "controller/WakeStudioViewModel.h"
#include "ui/tray/MenuBarClickResponse.h"
#include "ui/tray/MenuBarContextMenu.h"
#include "ui/tray/MenuBarPopoverPlacement.h"
#include "ui/tray/MenuBarStatusIcon.h"
#include "ui/tray/MenuBarStatusUIState.h"
#include "ui/tray/MenuBarWakePopoverWindow.h"

namespace tavigo {

namespace {

// An XEmbed icon reports a click from inside its mouse event, whose modifiers Qt holds while a button
// is down; a StatusNotifierItem host reports it over D-Bus afterwards, so the keyboard is asked then.
Qt::KeyboardModifiers clickModifiers() {
    return QGuiApplication::mouseButtons() != Qt::NoButton ? QGuiApplication::keyboardModifiers()
                                                           : QGuiApplication::queryKeyboardModifiers();
}

QScreen* screenAround(QPoint point) {
    QScreen* screen = QGuiApplication::screenAt(point);
    return screen ? screen : QGuiApplication::primaryScreen();
}

}  // namespace

MenuBarWakeController::MenuBarWakeController(WakeStudioViewModel& viewModel, MenuBarWakeActions actions,
                                             PopoverContentFactory popoverContent,
                                             MenuBarPanelSources panelSources, QObject* parent)
    : QObject(parent),
      vm_(viewModel),
      actions_(std::move(actions)),
      panelSources_(std::move(panelSources)),
      popover_(std::make_unique<MenuBarWakePopoverWindow>(
          std::move(popoverContent), [this](bool visible) { vm_.setPopoverVisible(visible); })) {
    connect(&trayIcon_, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) { handleClick(reason, clickModifiers()); });
    for (const auto signal :
         {&WakeStudioViewModel::activeSessionChanged, &WakeStudioViewModel::settingsChanged,
          &WakeStudioViewModel::screenLockedChanged, &WakeStudioViewModel::languageChanged,
          &WakeStudioViewModel::clamshellGuardStateChanged}) {
        connect(&vm_, signal, this, &MenuBarWakeController::render);
    }
    connect(&vm_, &WakeStudioViewModel::nowChanged, this, [this] {
        if (vm_.activeSession()) {
            render();
        }
    });
    // The idle symbol may take the palette's text colour, so a change of the desktop's theme redraws it.
    QCoreApplication::instance()->installEventFilter(this);
    render();
    trayIcon_.show();
}

MenuBarWakeController::~MenuBarWakeController() {
    closePopover();
}

void MenuBarWakeController::showPopover() {
    if (isPopoverShown()) {
        return;
    }
    popover_->ensureContent();
    const QRect icon = trayIcon_.geometry();
    const QPoint pointer = QCursor::pos();
    const QScreen* screen = screenAround(pointer);
    const QRect geometry =
        menuBarPopoverGeometry(popover_->size(), icon.isValid() ? std::optional(icon) : std::nullopt, pointer,
                               screen->availableGeometry());
    popover_->move(geometry.topLeft());
    popover_->show();
}

void MenuBarWakeController::closePopover() {
    popover_->hide();
}

bool MenuBarWakeController::isPopoverShown() const {
    return popover_->isVisible();
}

QWidget* MenuBarWakeController::popoverWindow() const {
    return popover_.get();
}

void MenuBarWakeController::showContextMenu() {
    contextMenu_ = buildMenuBarContextMenu(vm_, actions_);
    contextMenu_->popup(QCursor::pos());
}

void MenuBarWakeController::handleClick(QSystemTrayIcon::ActivationReason reason,
                                        Qt::KeyboardModifiers modifiers) {
    switch (menuBarClickResponse(reason, modifiers, vm_.settings().menuBarRightClickAction)) {
        case MenuBarClickResponse::togglePopover:
            isPopoverShown() ? closePopover() : showPopover();
            break;
        case MenuBarClickResponse::toggleAwake:
            closePopover();
            vm_.toggleQuickAwake();
            break;
        case MenuBarClickResponse::showContextMenu:
            closePopover();
            showContextMenu();
            break;
        case MenuBarClickResponse::nothing:
            break;
    }
}

bool MenuBarWakeController::eventFilter(QObject* watched, QEvent* event) {
    if (watched == QCoreApplication::instance() && event->type() == QEvent::ApplicationPaletteChange) {
        render();
    }
    return false;
}

// The idle symbol is drawn like the panel's text. The application palette alone misleads on a dark
// panel under a light application theme, so what the tray manager and the desktop say comes first.
// Asked afresh for each idle drawing, which happens only when the state changes.
QColor MenuBarWakeController::idleColor() const {
    return menuBarIdleColor(
        readMenuBarPanelHints(panelSources_, QGuiApplication::palette().color(QPalette::WindowText)));
}

void MenuBarWakeController::render() {
    const MenuBarStatusUIState state = makeMenuBarStatusUIState(vm_);
    const QColor color = state.awakeTone ? *state.awakeTone : idleColor();
    if (state.symbol != iconSymbol_ || color != iconColor_) {
        iconSymbol_ = state.symbol;
        iconColor_ = color;
        trayIcon_.setIcon(menuBarStatusIcon(iconSymbol_, iconColor_));
    }
    if (state.toolTip != trayIcon_.toolTip()) {
        trayIcon_.setToolTip(state.toolTip);
    }
}

}  // namespace tavigo
