#include "ui/window/WakeStudioWindowController.h"

#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QVBoxLayout>

#include "kit/design/QuorDesktopTitlebarSettings.h"
#include "kit/design/QuorGroundBackground.h"
#include "kit/design/QuorLanguageEnvironment.h"
#include "kit/design/QuorUnifiedHeaderBar.h"
#include "kit/design/QuorUnifiedTitlebar.h"
#include "ui/window/WakeStudioMenuButton.h"

namespace tavigo {

WakeStudioWindowController::WakeStudioWindowController(WakeStudioViewModel& vm, WakeStudioWindowSetup setup,
                                                       QObject* parent)
    : QObject(parent), vm_(vm), setup_(std::move(setup)) {
    connect(&vm_, &WakeStudioViewModel::languageChanged, this, &WakeStudioWindowController::applyLanguage);
    connect(&vm_, &WakeStudioViewModel::hideDockIconChanged, this,
            &WakeStudioWindowController::applyTaskbarEntry);
}

WakeStudioWindowController::~WakeStudioWindowController() {
    if (window_) {
        window_->disconnect(this);
        if (window_->isVisible()) {
            saveFrame();
        }
    }
}

WakeStudioWindow& WakeStudioWindowController::ensureWindow() {
    if (!window_) {
        build();
    }
    return *window_;
}

void WakeStudioWindowController::build() {
    window_ = std::make_unique<WakeStudioWindow>();
    window_->setWindowTitle(title);
    window_->setMinimumSize(minimumContentSize);
    quorConfigureUnifiedTitlebar(*window_);
    window_->setWindowFlag(Qt::Tool, vm_.settings().hideDockIcon);

    auto* ground = new QuorGroundBackground(QuorProductPalette::deepAmber);
    auto* column = new QVBoxLayout(ground);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    header_ = new QuorUnifiedHeaderBar({}, ground);
    column->addWidget(header_);
    QWidget* body = setup_.content ? setup_.content(*header_, ground) : nullptr;
    column->addWidget(body != nullptr ? body : new QWidget(ground), 1);
    window_->setCentralWidget(ground);

    attachMenuBar();
    followTitlebarSettings();
    applyLanguage();
    restoreFrame();
    connect(window_.get(), &WakeStudioWindow::visibilityChanged, this, &WakeStudioWindowController::report);
}

void WakeStudioWindowController::attachMenuBar() {
    QMenuBar* menuBar = setup_.menuBar;
    if (menuBar == nullptr) {
        return;
    }
    window_->setMenuBar(menuBar);
    if (menuBar->isNativeMenuBar()) {
        return;
    }
    // Without a global menu a classic menu row would sit above the header, outside the window's
    // chrome; the header's own button reaches the same menus.
    menuBar->hide();
    menuButton_ = new WakeStudioMenuButton(*menuBar, header_);
    menuButton_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    header_->contentLayout()->addWidget(menuButton_, 0, Qt::AlignTrailing | Qt::AlignVCenter);
}

void WakeStudioWindowController::followTitlebarSettings() {
    if (setup_.titlebarSettings == nullptr) {
        return;
    }
    header_->setTitlebarPreferences(setup_.titlebarSettings->preferences());
    connect(setup_.titlebarSettings, &QuorDesktopTitlebarSettings::preferencesChanged, header_,
            &QuorUnifiedHeaderBar::setTitlebarPreferences);
}

void WakeStudioWindowController::applyLanguage() {
    if (!window_) {
        return;
    }
    quorApplyLanguageEnvironment(*window_, vm_.language());
    header_->setLanguage(vm_.language());
    if (menuButton_ != nullptr) {
        menuButton_->setLanguage(vm_.language());
    }
}

void WakeStudioWindowController::show(const WakeWindowActivation& activation) {
    WakeStudioWindow& window = ensureWindow();
    if (window.isMinimized()) {
        window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    }
    window.show();
    activateWindowWith(window, activation);
    report(true);
}

// A window's kind is fixed when the window system makes it, so the window is hidden, changed and
// shown again at the same place.
void WakeStudioWindowController::applyTaskbarEntry() {
    const bool hidden = vm_.settings().hideDockIcon;
    if (!window_ || window_->windowFlags().testFlag(Qt::Tool) == hidden) {
        return;
    }
    const bool wasVisible = window_->isVisible();
    const bool wasActive = window_->isActiveWindow();
    const QByteArray frame = window_->saveGeometry();
    isSwitchingKind_ = true;
    window_->setWindowFlag(Qt::Tool, hidden);
    window_->restoreGeometry(frame);
    if (wasVisible) {
        window_->show();
    }
    if (wasActive) {
        window_->activateWindow();
    }
    isSwitchingKind_ = false;
}

void WakeStudioWindowController::restoreFrame() {
    const QSettings settings(setup_.settingsFile, QSettings::IniFormat);
    if (window_->restoreGeometry(settings.value(frameKey).toByteArray())) {
        return;
    }
    window_->resize(contentSize);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        window_->move(screen->availableGeometry().center() - window_->rect().center());
    }
}

void WakeStudioWindowController::saveFrame() const {
    QSettings settings(setup_.settingsFile, QSettings::IniFormat);
    settings.setValue(frameKey, window_->saveGeometry());
}

void WakeStudioWindowController::report(bool visible) {
    if (isSwitchingKind_) {
        return;
    }
    if (!visible) {
        saveFrame();
    }
    if (setup_.onVisibilityChanged) {
        setup_.onVisibilityChanged(visible);
    }
}

}  // namespace tavigo
