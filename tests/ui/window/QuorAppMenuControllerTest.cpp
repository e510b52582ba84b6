#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "UiRig.h"
#include "kit/design/QuorAppMenuController.h"
#include "kit/localization/QuorLocalizationStore.h"
#include "ui/window/WakeAppMenu.h"

namespace tavigo::testing {
namespace {

using namespace Qt::StringLiterals;

// What a menu shows: each visible item as its title (with its shortcut after a tab), "---" for a divider.
QStringList shown(const QMenu& menu) {
    QStringList items;
    for (const QAction* action : menu.actions()) {
        if (!action->isVisible()) {
            continue;
        }
        QString item =
            action->isSeparator() ? QStringLiteral("---") : action->text().replace(u"&&"_s, u"&"_s);
        if (!action->shortcut().isEmpty()) {
            item += u'\t' + action->shortcut().toString(QKeySequence::PortableText);
        }
        items << item;
    }
    return items;
}

QStringList titles(const QList<QAction*>& actions) {
    QStringList texts;
    for (const QAction* action : actions) {
        texts << action->text();
    }
    return texts;
}

// Opens a menu as far as its owner can tell: the menu is refreshed or rebuilt.
QMenu& open(QMenu& menu) {
    emit menu.aboutToShow();
    return menu;
}

QMenu& topMenu(const QuorAppMenuController& controller, int index) {
    return *controller.menuBar()->actions().at(index)->menu();
}

QAction* itemTitled(const QMenu& menu, const QString& title) {
    for (QAction* action : menu.actions()) {
        if (action->text() == title) {
            return action;
        }
    }
    return nullptr;
}

// A window that holds a text field and a button, shown and active.
struct EditingWindow {
    EditingWindow() {
        auto* column = new QVBoxLayout(&window);
        field = new QLineEdit(QStringLiteral("hello"), &window);
        button = new QPushButton(QStringLiteral("Go"), &window);
        column->addWidget(field);
        column->addWidget(button);
        window.show();
        window.activateWindow();
    }

    QWidget window;
    QLineEdit* field;
    QPushButton* button;
};

class QuorAppMenuControllerTest : public ::testing::Test {
  protected:
    QuorAppMenuControllerTest() { widgetApplication(); }

    QuorAppMenuSetup setup(std::vector<QuorMenuElement> custom = {}) {
        return {.appName = QStringLiteral("Tavigo"),
                .language = [this] { return language; },
                .feedback = {.page = {}},
                .customMenus = {
                    {.title = [] { return QStringLiteral("Tavigo"); }, .elements = std::move(custom)}}};
    }

    QuorLanguage language = QuorLanguage::en;
};

TEST_F(QuorAppMenuControllerTest, TheBarReadsApplicationEditTheAppsMenusAndWindow) {
    QuorAppMenuSetup withSettings = setup();
    withSettings.onOpenSettings = [] {};
    const QuorAppMenuController controller(withSettings);
    EXPECT_EQ(titles(controller.menuBar()->actions()),
              (QStringList{u"Tavigo"_s, u"Edit"_s, u"Tavigo"_s, u"Window"_s}));
    EXPECT_EQ(controller.windowsMenu(), &topMenu(controller, 3));
    EXPECT_EQ(shown(topMenu(controller, 0)),
              (QStringList{u"Settings…\tCtrl+,"_s, u"---"_s, u"Hide Tavigo\tCtrl+H"_s, u"Show All"_s,
                           u"---"_s, u"Quit Tavigo\tCtrl+Q"_s}));
    EXPECT_EQ(shown(topMenu(controller, 1)),
              (QStringList{u"Undo\tCtrl+Z"_s, u"Redo\tCtrl+Shift+Z"_s, u"---"_s, u"Cut\tCtrl+X"_s,
                           u"Copy\tCtrl+C"_s, u"Paste\tCtrl+V"_s, u"Select All\tCtrl+A"_s}));
    EXPECT_EQ(shown(topMenu(controller, 3)), (QStringList{u"Minimize\tCtrl+M"_s, u"Close Window\tCtrl+W"_s,
                                                          u"---"_s, u"Bring All to Front"_s}));

    QuorAppMenuSetup full = setup();
    full.feedback.page = u"https://feedback.example/ideas"_s;
    full.fileMenuItems = {{QuorMenuItem{.title = [] { return u"Export"_s; }}}};
    full.closeWindowShortcut = {};
    const QuorAppMenuController withFile(full);
    EXPECT_EQ(titles(withFile.menuBar()->actions()),
              (QStringList{u"Tavigo"_s, u"File"_s, u"Edit"_s, u"Tavigo"_s, u"Window"_s}));
    EXPECT_EQ(shown(topMenu(withFile, 0)).first(3),
              (QStringList{u"Send Feedback & Ideas…"_s, u"---"_s, u"Hide Tavigo\tCtrl+H"_s}))
        << "no settings item without a settings action";
    EXPECT_EQ(shown(topMenu(withFile, 4)).at(1), u"Close Window"_s);
}

TEST_F(QuorAppMenuControllerTest, TitlesFollowTheLanguageWhenAMenuOpens) {
    const QuorAppMenuController controller(setup());
    language = QuorLanguage::tr;
    EXPECT_EQ(shown(open(topMenu(controller, 1))),
              (QStringList{u"Geri Al\tCtrl+Z"_s, u"Yinele\tCtrl+Shift+Z"_s, u"---"_s, u"Kes\tCtrl+X"_s,
                           u"Kopyala\tCtrl+C"_s, u"Yapıştır\tCtrl+V"_s, u"Tümünü Seç\tCtrl+A"_s}));
    EXPECT_EQ(topMenu(controller, 1).title(), u"Düzen"_s);
    EXPECT_EQ(shown(open(topMenu(controller, 0))),
              (QStringList{u"Tavigo Uygulamasını Gizle\tCtrl+H"_s, u"Tümünü Göster"_s, u"---"_s,
                           u"Tavigo Uygulamasından Çık\tCtrl+Q"_s}));
    EXPECT_EQ(
        shown(open(topMenu(controller, 3))),
        (QStringList{u"Küçült\tCtrl+M"_s, u"Pencereyi Kapat\tCtrl+W"_s, u"---"_s, u"Tümünü Öne Getir"_s}));
    EXPECT_EQ(topMenu(controller, 3).title(), u"Pencere"_s);
}

TEST_F(QuorAppMenuControllerTest, AnItemSkippedWhileEditingIsDisabledWhileATextFieldHasTheFocus) {
    int runs = 0;
    const QuorAppMenuController controller(
        setup({{QuorMenuItem{.title = [] { return u"Refresh"_s; },
                             .shortcut = QKeySequence(Qt::CTRL | Qt::Key_R),
                             .skipWhenEditingText = true,
                             .action = [&] { ++runs; }}}}));
    QAction* refresh = topMenu(controller, 2).actions().at(0);
    EditingWindow editing;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&editing.window));

    editing.field->setFocus();
    EXPECT_FALSE(refresh->isEnabled()) << "disabled as soon as the field takes the focus";
    refresh->activate(QAction::Trigger);
    EXPECT_EQ(runs, 0);

    editing.button->setFocus();
    EXPECT_TRUE(refresh->isEnabled());
    refresh->activate(QAction::Trigger);
    EXPECT_EQ(runs, 1);
}

TEST_F(QuorAppMenuControllerTest, AHiddenItemIsDisabledUntilItIsShownAgain) {
    bool hidden = true;
    int runs = 0;
    const QuorAppMenuController controller(setup({
        {QuorMenuItem{.title = [] { return u"Extend"_s; },
                      .isHidden = [&] { return hidden; },
                      .action = [&] { ++runs; }}},
        {QuorMenuDivider{.isHidden = [&] { return hidden; }}},
        {QuorMenuItem{.title = [] { return u"Quit"_s; }}},
    }));
    QMenu& menu = topMenu(controller, 2);
    QAction* extend = menu.actions().at(0);
    EXPECT_EQ(shown(open(menu)), QStringList{u"Quit"_s});
    EXPECT_FALSE(extend->isEnabled());
    extend->trigger();
    EXPECT_EQ(runs, 0);

    hidden = false;
    EXPECT_EQ(shown(open(menu)), (QStringList{u"Extend"_s, u"---"_s, u"Quit"_s}));
    EXPECT_TRUE(extend->isEnabled());
    extend->trigger();
    EXPECT_EQ(runs, 1);
}

TEST_F(QuorAppMenuControllerTest, ADynamicSubmenuIsRebuiltEachTimeItOpens) {
    QStringList names{u"15 min"_s, u"1 hour"_s};
    QStringList started;
    auto presets = [&] {
        std::vector<QuorMenuElement> items;
        for (const QString& name : names) {
            items.push_back({QuorMenuItem{.title = [name] { return name; },
                                          .action = [&started, name] { started << name; }}});
        }
        return items;
    };
    const QuorAppMenuController controller(setup(
        {{QuorSubmenu{.title = [this] { return quorText(u"Quick Duration"_s, u"Hızlı Süre"_s, language); },
                      .items = presets}}}));
    QMenu& submenu = *topMenu(controller, 2).actions().at(0)->menu();
    EXPECT_EQ(shown(submenu), names);
    const QPointer<QAction> removed = itemTitled(submenu, u"15 min"_s);

    names = {u"2 hours"_s};
    language = QuorLanguage::tr;
    EXPECT_EQ(shown(open(submenu)), names);
    EXPECT_EQ(submenu.title(), u"Hızlı Süre"_s);
    EXPECT_TRUE(removed.isNull()) << "a removed item's command can no longer be reached";
    itemTitled(submenu, u"2 hours"_s)->trigger();
    EXPECT_EQ(started, QStringList{u"2 hours"_s});
}

TEST_F(QuorAppMenuControllerTest, EditCommandsGoToTheFocusedTextField) {
    const QuorAppMenuController controller(setup());
    QMenu& edit = topMenu(controller, 1);
    EditingWindow editing;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&editing.window));

    editing.button->setFocus();
    EXPECT_FALSE(itemTitled(edit, u"Select All"_s)->isEnabled()) << "a button takes no edit commands";

    editing.field->setFocus();
    editing.field->deselect();
    itemTitled(open(edit), u"Select All"_s)->trigger();
    EXPECT_EQ(editing.field->selectedText(), u"hello"_s);
    itemTitled(edit, u"Cut"_s)->trigger();
    EXPECT_EQ(editing.field->text(), QString());
    itemTitled(edit, u"Undo"_s)->trigger();
    EXPECT_EQ(editing.field->text(), u"hello"_s);
}

TEST_F(QuorAppMenuControllerTest, HideHidesTheAppsWindowsAndShowAllBringsThemBack) {
    const QuorAppMenuController controller(setup());
    QMenu& application = topMenu(controller, 0);
    EditingWindow first;
    QWidget second;
    second.show();

    itemTitled(application, u"Hide Tavigo"_s)->trigger();
    EXPECT_FALSE(first.window.isVisible());
    EXPECT_FALSE(second.isVisible());
    itemTitled(application, u"Show All"_s)->trigger();
    EXPECT_TRUE(first.window.isVisible());
    EXPECT_TRUE(second.isVisible());
}

TEST(WakeAppMenuTest, TheTavigoMenuFollowsTheSessionAndTheLanguage) {
    UiRig rig;
    auto& vm = rig.make();
    int studioShown = 0;
    int settingsOpened = 0;
    const QuorAppMenuController controller(wakeAppMenuSetup(
        vm, {.showStudio = [&] { ++studioShown; }, .openSettings = [&] { ++settingsOpened; }}));
    QMenu& tavigo = topMenu(controller, 2);
    EXPECT_EQ(shown(open(tavigo)),
              (QStringList{u"Start Keep-Awake (Ctrl+Alt+W)"_s, u"Keep Awake Indefinitely\tCtrl+Shift+I"_s,
                           u"---"_s, u"Open Studio Window (Ctrl+Alt+S)"_s,
                           u"Sleep Display Now · Keep Computer Awake (Ctrl+Alt+Shift+D)"_s,
                           u"Refresh System Inhibitors\tCtrl+R"_s}));

    tavigo.actions().at(0)->trigger();
    ASSERT_TRUE(vm.activeSession());
    EXPECT_EQ(shown(open(tavigo)).first(), u"Turn Off Keep-Awake (Ctrl+Alt+W)"_s);

    vm.setLanguage(QuorLanguage::tr);
    EXPECT_EQ(shown(open(tavigo)),
              (QStringList{u"Uyku Engellemeyi Kapat (Ctrl+Alt+W)"_s, u"Süresiz Uyanık Tut\tCtrl+Shift+I"_s,
                           u"---"_s, u"Stüdyo Penceresini Aç (Ctrl+Alt+S)"_s,
                           u"Ekranı Hemen Uyut · Bilgisayar Uyanık (Ctrl+Alt+Shift+D)"_s,
                           u"Sistem Engelleyicilerini Yenile\tCtrl+R"_s}));

    itemTitled(tavigo, u"Stüdyo Penceresini Aç (Ctrl+Alt+S)"_s)->trigger();
    itemTitled(open(topMenu(controller, 0)), u"Ayarlar…"_s)->trigger();
    EXPECT_EQ(studioShown, 1);
    EXPECT_EQ(settingsOpened, 1);
}

}  // namespace
}  // namespace tavigo::testing
