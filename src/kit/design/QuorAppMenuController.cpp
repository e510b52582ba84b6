#include "kit/design/QuorAppMenuController.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>

#include "core/Overloaded.h"
#include "kit/design/QuorEditCommand.h"
#include "kit/localization/QuorLocalizationStore.h"

namespace tavigo {

namespace {

// Menus read a single "&" as the mark of a keyboard accelerator; titles show it as written.
QString menuText(QString title) {
    return title.replace(u'&', QStringLiteral("&&"));
}

QuorMenuElement divider(QuorMenuCondition isHidden = {}) {
    return {QuorMenuDivider{.isHidden = std::move(isHidden)}};
}

bool isAppWindow(const QWidget* widget) {
    const Qt::WindowType type = widget->windowType();
    return widget->isWindow() && type != Qt::Popup && type != Qt::ToolTip && type != Qt::Desktop;
}

}  // namespace

QuorAppMenuController::QuorAppMenuController(QuorAppMenuSetup setup, QObject* parent)
    : QObject(parent), setup_(std::move(setup)), menuBar_(new QMenuBar) {
    build(*addMenu(*menuBar_, [this] { return setup_.appName; }), applicationElements());
    if (!setup_.fileMenuItems.empty()) {
        build(*addMenu(*menuBar_, pair(QStringLiteral("File"), QStringLiteral("Dosya"))),
              setup_.fileMenuItems);
    }
    build(*addMenu(*menuBar_, pair(QStringLiteral("Edit"), QStringLiteral("Düzen"))), editElements());
    for (const QuorCustomMenu& custom : setup_.customMenus) {
        build(*addMenu(*menuBar_, custom.title), custom.elements);
    }
    windowsMenu_ = addMenu(*menuBar_, pair(QStringLiteral("Window"), QStringLiteral("Pencere")));
    build(*windowsMenu_, windowElements());
    // Enablement that depends on the focus (text editing, an active window) must be current before
    // a shortcut is pressed, not only when a menu opens.
    connect(qApp, &QApplication::focusChanged, this, &QuorAppMenuController::refresh);
}

QuorAppMenuController::~QuorAppMenuController() {
    if (menuBar_ && menuBar_->parent() == nullptr) {
        delete menuBar_;
    }
}

QString QuorAppMenuController::text(const QString& en, const QString& tr) const {
    return quorText(en, tr, setup_.language ? setup_.language() : QuorLanguage::en);
}

QuorMenuTitle QuorAppMenuController::pair(QString en, QString tr) const {
    return [this, en = std::move(en), tr = std::move(tr)] { return text(en, tr); };
}

QMenu* QuorAppMenuController::addMenu(QWidget& container, QuorMenuTitle title) {
    auto* menu = new QMenu(menuText(title()), &container);
    container.addAction(menu->menuAction());
    menuTitles_.insert(menu, std::move(title));
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { aboutToShow(menu); });
    connect(menu, &QObject::destroyed, this, [this, menu] {
        menuTitles_.remove(menu);
        dynamicSubmenus_.remove(menu);
    });
    return menu;
}

void QuorAppMenuController::build(QMenu& menu, const std::vector<QuorMenuElement>& elements) {
    for (const QuorMenuElement& element : elements) {
        std::visit(Overloaded{[&](const QuorMenuItem& item) { addItem(menu, item); },
                              [&](const QuorMenuDivider& divider) { addDivider(menu, divider); },
                              [&](const QuorSubmenu& submenu) { addSubmenu(menu, submenu); }},
                   element.value);
    }
}

void QuorAppMenuController::addItem(QMenu& menu, QuorMenuItem item) {
    QAction* action = menu.addAction(QString());
    action->setShortcut(item.shortcut);
    connect(action, &QAction::triggered, this, [this, action] { perform(action); });
    track(*action);
    items_.insert(action, std::move(item));
    refreshAction(*action);
}

void QuorAppMenuController::addDivider(QMenu& menu, QuorMenuDivider divider) {
    QAction* separator = menu.addSeparator();
    if (divider.isHidden) {
        track(*separator);
        hiddenChecks_.insert(separator, std::move(divider.isHidden));
        refreshAction(*separator);
    }
}

// Menus and items can be deleted by others (the window that took the menu bar, a rebuild); their
// records go with them.
void QuorAppMenuController::track(QAction& action) {
    connect(&action, &QObject::destroyed, this, [this, key = &action] {
        items_.remove(key);
        hiddenChecks_.remove(key);
    });
}

void QuorAppMenuController::addSubmenu(QMenu& menu, QuorSubmenu submenu) {
    QMenu* child = addMenu(menu, std::move(submenu.title));
    build(*child, submenu.items());
    dynamicSubmenus_.insert(child, std::move(submenu.items));
}

void QuorAppMenuController::refresh() {
    for (auto menu = menuTitles_.cbegin(); menu != menuTitles_.cend(); ++menu) {
        menu.key()->setTitle(menuText(menu.value()()));
    }
    for (QAction* action : items_.keys() + hiddenChecks_.keys()) {
        refreshAction(*action);
    }
}

void QuorAppMenuController::aboutToShow(QMenu* menu) {
    menu->setTitle(menuText(menuTitles_.value(menu)()));
    if (dynamicSubmenus_.contains(menu)) {
        rebuild(*menu);
    } else {
        refreshMenu(*menu);
    }
}

void QuorAppMenuController::refreshMenu(QMenu& menu) {
    for (QAction* action : menu.actions()) {
        if (QMenu* submenu = action->menu(); submenu != nullptr && menuTitles_.contains(submenu)) {
            submenu->setTitle(menuText(menuTitles_.value(submenu)()));
        } else {
            refreshAction(*action);
        }
    }
}

void QuorAppMenuController::refreshAction(QAction& action) {
    if (const auto item = items_.constFind(&action); item != items_.cend()) {
        action.setText(menuText(item->title()));
        action.setVisible(!(item->isHidden && item->isHidden()));
        action.setEnabled(isAvailable(*item));
    } else if (const auto isHidden = hiddenChecks_.constFind(&action); isHidden != hiddenChecks_.cend()) {
        action.setVisible(!(*isHidden)());
    }
}

// Deleting the old items drops their records (see `track`), so their commands cannot be reached.
void QuorAppMenuController::rebuild(QMenu& menu) {
    const QList<QMenu*> submenus = menu.findChildren<QMenu*>(Qt::FindDirectChildrenOnly);
    menu.clear();
    qDeleteAll(submenus);
    build(menu, dynamicSubmenus_.value(&menu)());
}

// A shortcut may be pressed long after the menu was last refreshed, so the item is checked again.
void QuorAppMenuController::perform(QAction* action) {
    const auto item = items_.constFind(action);
    if (item == items_.cend() || !isAvailable(*item)) {
        return;
    }
    const std::function<void()> run = item->action;
    run();
}

bool QuorAppMenuController::isAvailable(const QuorMenuItem& item) const {
    if ((item.isHidden && item.isHidden()) || (item.skipWhenEditingText && quorIsTextInputFocused())) {
        return false;
    }
    return !item.isEnabled || item.isEnabled();
}

std::optional<QUrl> QuorAppMenuController::feedbackUrl() const {
    return quorFeedbackUrl(setup_.feedback, setup_.appName,
                           setup_.language ? setup_.language() : QuorLanguage::en);
}

std::vector<QuorMenuElement> QuorAppMenuController::applicationElements() {
    std::vector<QuorMenuElement> elements;
    if (setup_.onOpenSettings) {
        elements.push_back({QuorMenuItem{
            .title = setup_.settingsTitle ? setup_.settingsTitle
                                          : pair(QStringLiteral("Settings…"), QStringLiteral("Ayarlar…")),
            .shortcut = QKeySequence(Qt::CTRL | Qt::Key_Comma),
            .action = setup_.onOpenSettings}});
        elements.push_back(divider());
    }
    auto hasNoFeedbackPage = [this] { return !feedbackUrl(); };
    elements.push_back({QuorMenuItem{.title = pair(QStringLiteral("Send Feedback & Ideas…"),
                                                   QStringLiteral("Geri Bildirim & Fikir Gönder…")),
                                     .isHidden = hasNoFeedbackPage,
                                     .action = [this] {
                                         if (const std::optional<QUrl> url = feedbackUrl()) {
                                             setup_.feedback.open(*url);
                                         }
                                     }}});
    elements.push_back(divider(hasNoFeedbackPage));
    elements.push_back({QuorMenuItem{.title = pair(QStringLiteral("Hide ") + setup_.appName,
                                                   setup_.appName + QStringLiteral(" Uygulamasını Gizle")),
                                     .shortcut = QKeySequence(Qt::CTRL | Qt::Key_H),
                                     .action = [this] { hideApp(); }}});
    elements.push_back(
        {QuorMenuItem{.title = pair(QStringLiteral("Show All"), QStringLiteral("Tümünü Göster")),
                      .action = [this] { showAll(); }}});
    elements.push_back(divider());
    elements.push_back({QuorMenuItem{.title = pair(QStringLiteral("Quit ") + setup_.appName,
                                                   setup_.appName + QStringLiteral(" Uygulamasından Çık")),
                                     .shortcut = QKeySequence(Qt::CTRL | Qt::Key_Q),
                                     .action = [] { QCoreApplication::quit(); }}});
    return elements;
}

std::vector<QuorMenuElement> QuorAppMenuController::editElements() const {
    auto command = [this](const QString& en, const QString& tr, QKeySequence shortcut, QuorEditCommand edit) {
        return QuorMenuElement{QuorMenuItem{.title = pair(en, tr),
                                            .shortcut = shortcut,
                                            .isEnabled = [edit] { return quorCanPerformEditCommand(edit); },
                                            .action = [edit] { quorPerformEditCommand(edit); }}};
    };
    return {
        command(QStringLiteral("Undo"), QStringLiteral("Geri Al"), QKeySequence(Qt::CTRL | Qt::Key_Z),
                QuorEditCommand::undo),
        command(QStringLiteral("Redo"), QStringLiteral("Yinele"),
                QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QuorEditCommand::redo),
        divider(),
        command(QStringLiteral("Cut"), QStringLiteral("Kes"), QKeySequence(Qt::CTRL | Qt::Key_X),
                QuorEditCommand::cut),
        command(QStringLiteral("Copy"), QStringLiteral("Kopyala"), QKeySequence(Qt::CTRL | Qt::Key_C),
                QuorEditCommand::copy),
        command(QStringLiteral("Paste"), QStringLiteral("Yapıştır"), QKeySequence(Qt::CTRL | Qt::Key_V),
                QuorEditCommand::paste),
        command(QStringLiteral("Select All"), QStringLiteral("Tümünü Seç"),
                QKeySequence(Qt::CTRL | Qt::Key_A), QuorEditCommand::selectAll),
    };
}

std::vector<QuorMenuElement> QuorAppMenuController::windowElements() const {
    auto hasActiveWindow = [] { return QApplication::activeWindow() != nullptr; };
    return {
        {QuorMenuItem{.title = pair(QStringLiteral("Minimize"), QStringLiteral("Küçült")),
                      .shortcut = QKeySequence(Qt::CTRL | Qt::Key_M),
                      .isEnabled = hasActiveWindow,
                      .action =
                          [] {
                              if (QWidget* window = QApplication::activeWindow()) {
                                  window->showMinimized();
                              }
                          }}},
        {QuorMenuItem{.title = pair(QStringLiteral("Close Window"), QStringLiteral("Pencereyi Kapat")),
                      .shortcut = setup_.closeWindowShortcut,
                      .isEnabled = hasActiveWindow,
                      .action =
                          [] {
                              if (QWidget* window = QApplication::activeWindow()) {
                                  window->close();
                              }
                          }}},
        divider(),
        {QuorMenuItem{.title = pair(QStringLiteral("Bring All to Front"), QStringLiteral("Tümünü Öne Getir")),
                      .action =
                          [] {
                              for (QWidget* window : QApplication::topLevelWidgets()) {
                                  if (window->isVisible() && isAppWindow(window)) {
                                      window->raise();
                                  }
                              }
                          }}},
    };
}

void QuorAppMenuController::hideApp() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && isAppWindow(window)) {
            hiddenWindows_.emplace_back(window);
            window->hide();
        }
    }
}

void QuorAppMenuController::showAll() {
    for (const QPointer<QWidget>& window : std::exchange(hiddenWindows_, {})) {
        if (window) {
            window->show();
        }
    }
}

}  // namespace tavigo
