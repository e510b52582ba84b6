#pragma once

#include <QHash>
#include <QKeySequence>
#include <QMenuBar>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <functional>
#include <optional>
#include <vector>

#include "kit/design/QuorMenuElement.h"
#include "kit/localization/QuorLanguage.h"
#include "kit/system/QuorFeedbackPage.h"

class QAction;
class QMenu;
class QWidget;

namespace tavigo {

// What an app puts in its menu bar.
struct QuorAppMenuSetup {
    QString appName{};
    std::function<QuorLanguage()> language{};
    // Absent: "Settings…".
    QuorMenuTitle settingsTitle{};
    // Absent: no settings item.
    std::function<void()> onOpenSettings{};
    // Where "Send Feedback & Ideas…" leads; an empty page hides it.
    QuorFeedbackSetup feedback{};
    // Empty: no File menu.
    std::vector<QuorMenuElement> fileMenuItems{};
    std::vector<QuorCustomMenu> customMenus{};
    QKeySequence closeWindowShortcut{Qt::CTRL | Qt::Key_W};
};

// The app's menu bar: the application menu, an optional File menu, Edit, the app's own menus and
// Window, with English and Turkish titles in the app's language. Titles, visibility and enablement
// are functions, computed again whenever a menu opens, the focus moves (so a shortcut is never left
// enabled or disabled by a state that has passed) and on `refresh`; a command reached by its
// shortcut is checked once more before it runs. Edit commands go to the focused widget; "Hide"
// hides the app's windows and "Show All" shows them again.
//
// The menu bar is made without a parent: a window takes it with QMainWindow::setMenuBar (it is
// deleted with the controller if none did).
class QuorAppMenuController : public QObject {
    Q_OBJECT

  public:
    explicit QuorAppMenuController(QuorAppMenuSetup setup, QObject* parent = nullptr);
    ~QuorAppMenuController() override;

    [[nodiscard]] QMenuBar* menuBar() const { return menuBar_; }
    [[nodiscard]] QMenu* windowsMenu() const { return windowsMenu_; }
    // Recomputes every title, visibility and enablement; dynamic submenus are built when they open.
    void refresh();

  private:
    [[nodiscard]] QString text(const QString& en, const QString& tr) const;
    [[nodiscard]] QuorMenuTitle pair(QString en, QString tr) const;
    QMenu* addMenu(QWidget& container, QuorMenuTitle title);
    void build(QMenu& menu, const std::vector<QuorMenuElement>& elements);
    void addItem(QMenu& menu, QuorMenuItem item);
    void addDivider(QMenu& menu, QuorMenuDivider divider);
    void addSubmenu(QMenu& menu, QuorSubmenu submenu);
    void aboutToShow(QMenu* menu);
    void refreshMenu(QMenu& menu);
    void refreshAction(QAction& action);
    void rebuild(QMenu& menu);
    void track(QAction& action);
    void perform(QAction* action);
    [[nodiscard]] bool isAvailable(const QuorMenuItem& item) const;
    [[nodiscard]] std::optional<QUrl> feedbackUrl() const;

    [[nodiscard]] std::vector<QuorMenuElement> applicationElements();
    [[nodiscard]] std::vector<QuorMenuElement> editElements() const;
    [[nodiscard]] std::vector<QuorMenuElement> windowElements() const;
    void hideApp();
    void showAll();

    QuorAppMenuSetup setup_;
    QPointer<QMenuBar> menuBar_;
    QMenu* windowsMenu_{};
    QHash<QAction*, QuorMenuItem> items_;
    QHash<QAction*, QuorMenuCondition> hiddenChecks_;
    QHash<QMenu*, QuorMenuTitle> menuTitles_;
    QHash<QMenu*, std::function<std::vector<QuorMenuElement>()>> dynamicSubmenus_;
    // The windows "Hide" hid, for "Show All".
    std::vector<QPointer<QWidget>> hiddenWindows_;
};

}  // namespace tavigo
