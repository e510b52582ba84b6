#include "app/TavigoDesktop.h"

#include <QApplication>
#include <QPainter>
#include <QSystemTrayIcon>

#include "kit/design/QuorProductMark.h"
#include "ui/files/WakeHookExportPicker.h"
#include "ui/files/WakeQtFileDialogHook.h"
#include "ui/popover/MenuBarWakePopoverView.h"
#include "ui/studio/MainWakeStudioView.h"
#include "ui/window/WakeAppMenu.h"

namespace tavigo {

namespace {

WakeWindowActivation windowActivation(const TavigoActivation& activation) {
    return {.startupId = activation.startupId, .activationToken = activation.activationToken};
}

// The product's mark as the windows' icon, for taskbars and window switchers.
QIcon productIcon() {
    constexpr int size = 256;
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    quorPaintProductMark(painter, QRectF(0, 0, size, size), QuorProductPalette::deepAmber);
    return QIcon(picture);
}

}  // namespace

// The tray icon is what a start in the tray waits for, so it comes first; the studio window, its menu
// bar and the windows' icon are made when the studio is first needed.
TavigoDesktop::TavigoDesktop(WakeStudioViewModel& vm, QuorAppLogger& logger, TavigoDesktopSetup setup)
    : vm_(vm), logger_(logger), setup_(std::move(setup)) {
    QApplication::setQuitOnLastWindowClosed(false);
    QGuiApplication::setDesktopFileName(QStringLiteral("com.kelvane.tavigo"));
    buildTray();
    // Read now, though, so the window's buttons are in place when it first shows.
    titlebarSettings_ = std::make_unique<QuorDesktopTitlebarSettings>(setup_.sessionBus);
    connect(&vm_, &WakeStudioViewModel::openStudioRequested, this, [this] {
        showStudio(delegate_ != nullptr ? windowActivation(delegate_->currentActivation())
                                        : WakeWindowActivation{});
    });
    openAtStart(setup_.hasTrayHost ? setup_.hasTrayHost() : QSystemTrayIcon::isSystemTrayAvailable());
}

TavigoDesktop::~TavigoDesktop() = default;

void TavigoDesktop::serve(TavigoAppDelegate& delegate) {
    delegate_ = &delegate;
    delegate.setActivationHandler(
        [this](const TavigoActivation& activation) { showStudio(windowActivation(activation)); });
}

void TavigoDesktop::showStudio(const WakeWindowActivation& activation) {
    studioWindow().show(activation);
}

WakeStudioWindowController& TavigoDesktop::studioWindow() {
    if (!window_) {
        buildStudio();
    }
    return *window_;
}

QuorAppMenuController& TavigoDesktop::menu() {
    if (!window_) {
        buildStudio();
    }
    return *menu_;
}

void TavigoDesktop::buildStudio() {
    QApplication::setWindowIcon(productIcon());
    menu_ = std::make_unique<QuorAppMenuController>(
        wakeAppMenuSetup(vm_, {.showStudio = [this] { showStudio(); },
                               .openSettings = [this] { openSettings(); },
                               .feedback = setup_.feedback}));
    connect(&vm_, &WakeStudioViewModel::languageChanged, menu_.get(), &QuorAppMenuController::refresh);
    window_ = std::make_unique<WakeStudioWindowController>(
        vm_, WakeStudioWindowSetup{
                 .content =
                     [this](QuorUnifiedHeaderBar& header, QWidget* parent) {
                         return new MainWakeStudioView(vm_, fileDialogs(), header, setup_.feedback, parent);
                     },
                 .onVisibilityChanged = [this](bool visible) { vm_.setStudioWindowVisible(visible); },
                 .menuBar = menu_->menuBar(),
                 .titlebarSettings = titlebarSettings_.get(),
                 .settingsFile = setup_.settingsFile});
}

// "Open Studio" in the popover closes the popover first, so the window comes up in front of nothing.
void TavigoDesktop::buildTray() {
    const MenuBarWakeActions actions{.openStudio =
                                         [this] {
                                             tray_->closePopover();
                                             showStudio();
                                         },
                                     .quit = [] { QCoreApplication::quit(); }};
    tray_ = std::make_unique<MenuBarWakeController>(
        vm_, actions,
        [this, actions](QWidget* parent) { return new MenuBarWakePopoverView(vm_, actions, parent); },
        MenuBarPanelSources::ofSession(setup_.sessionBus));
}

void TavigoDesktop::openSettings() {
    vm_.setSelectedTab(WakeStudioTab::settings);
    showStudio();
}

void TavigoDesktop::openAtStart(bool hasTrayHost) {
    if (!hasTrayHost) {
        logger_.warn(QStringLiteral("No system tray is running: the studio window opens at start so that "
                                    "Tavigo can be reached"),
                     QStringLiteral("lifecycle"));
    }
    if (!hasTrayHost || !vm_.settings().startInMenuBarOnly) {
        showStudio();
    }
}

WakeFileDialogHook& TavigoDesktop::fileDialogs() {
    static WakeQtFileDialogHook dialogs;
    return dialogs;
}

std::unique_ptr<WakeExportLocationPicker> TavigoDesktop::makeExportPicker() {
    return std::make_unique<WakeHookExportPicker>(fileDialogs(), [] { return QApplication::activeWindow(); });
}

}  // namespace tavigo
