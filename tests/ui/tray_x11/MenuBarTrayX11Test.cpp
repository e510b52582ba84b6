#include <gtest/gtest.h>

#include <QApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>
#include <vector>

#include "../tray/TrayRig.h"
#include "OpenboxDesktop.h"
#include "XcbTestClient.h"

namespace tavigo::testing {
namespace {

// A small desktop of its own for every test process: Xvfb, openbox and a tint2 panel at the bottom
// of the screen that holds only an XEmbed tray. The QApplication is made on it, so it must come
// first and outlive every test.
class TrayDesktop : public ::testing::Environment {
  public:
    static XvfbDisplay& display() { return desktop_->display(); }

    void SetUp() override {
        desktop_ = std::make_unique<OpenboxDesktop>();
        ASSERT_TRUE(desktop_->failure().isEmpty()) << desktop_->failure().toStdString();
        ASSERT_TRUE(folder_.isValid());
        QFile config(folder_.filePath(QStringLiteral("tint2rc")));
        ASSERT_TRUE(config.open(QIODevice::WriteOnly));
        config.write(
            "panel_items = S\n"
            "panel_size = 100% 30\n"
            "panel_position = bottom center horizontal\n"
            "panel_layer = top\n"
            "strut_policy = follow_size\n"
            "systray_padding = 0 4 2\n"
            "systray_icon_size = 24\n");
        config.close();
        ASSERT_TRUE(desktop_->start(QStringLiteral("tint2"), {QStringLiteral("-c"), config.fileName()}));
        // The first application object, so that Qt's X event dispatcher runs.
        widgetApplication();
        ASSERT_TRUE(runEventLoopUntil([] { return QSystemTrayIcon::isSystemTrayAvailable(); }))
            << "tint2's tray never came up";
    }

    void TearDown() override { desktop_.reset(); }

  private:
    static inline std::unique_ptr<OpenboxDesktop> desktop_;
    QTemporaryDir folder_;
};

const auto* const desktop = ::testing::AddGlobalTestEnvironment(new TrayDesktop);

// The X window the tray icon is drawn in (Qt's own XEmbed client).
QWidget* trayIconWidget() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->inherits("QSystemTrayIconSys")) {
            return widget;
        }
    }
    return nullptr;
}

// The X server's ow// The X server's own view of a window: its parent, its place on the screen and whether it
// is shown.
struct XWindowInfo {
    WId parent{};
    QRect geometry;
    bool isViewable{};
};

XWindowInfo xWindowInfo(WId window) {
    const auto ask = [window](const QString& option) {
        return TrayDesktop::display().run(QStringLiteral("xwininfo"),
                                          {option, QStringLiteral("-id"), QString::number(window)});
    };
    const auto number = [](const QString& text, const QString& pattern) {
        return QRegularExpression(pattern).match(text).captured(1).toInt();
    };
    const QString stats = ask(QStringLiteral("-stats"));
    const QString tree = ask(QStringLiteral("-children"));
    XWindowInfo info;
    info.parent = QRegularExpression(QStringLiteral("Parent window id: 0x([0-9a-f]+)"))
                      .match(tree)
                      .captured(1)
                      .toULongLong(nullptr, 16);
    info.geometry = QRect(number(stats, QStringLiteral("Absolute upper-left X: +(-?\\d+)")),
                          number(stats, QStringLiteral("Absolute upper-left Y: +(-?\\d+)")),
                          number(stats, QStringLiteral("Width: (\\d+)")),
                          number(stats, QStringLiteral("Height: (\\d+)")));
    info.isViewable = stats.contains(QStringLiteral("IsViewable"));
    return info;
}

// The ids of the panel's windows.
QStringList panelWindows() {
    return TrayDesktop::display()
        .run(QStringLiteral("xdotool"),
             {QStringLiteral("search"), QStringLiteral("--class"), QStringLiteral("tint2")})
        .split(u'\n', Qt::SkipEmptyParts);
}

void xdotool(const QStringList& arguments) {
    (void)TrayDesktop::display().run(QStringLiteral("xdotool"), arguments);
}

void click(QPoint at, const QString& button = QStringLiteral("1")) {
    xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
             QStringLiteral("click"), button});
}

// Clicks the tray icon at `area` once the pointer is seen on it: right after the panel embeds it, a
// click can come before the window manager and the panel have settled, and be lost.
void clickIcon(const QRect& area, const QString& button = QStringLiteral("1")) {
    xdotool({QStringLiteral("mousemove"), QString::number(area.center().x()),
             QString::number(area.center().y())});
    ASSERT_TRUE(runEventLoopUntil([] { return trayIconWidget()->underMouse(); }))
        << "the pointer never reached the icon";
    click(area.center(), button);
}

// Makes the tray and waits until the panel has embedded and shown its icon; returns the icon's
// place on the screen as the X server has it.
QRect makeEmbedded(TrayRig& rig) {
    rig.make();
    QRect area;
    runEventLoopUntil([&] {
        const QWidget* icon = trayIconWidget();
        if (!icon || !icon->isVisible()) {
            return false;
        }
        const XWindowInfo info = xWindowInfo(icon->winId());
        area = info.geometry;
        return info.isViewable;
    });
    return area;
}

// Publishes `colors` (normal, error and warning and success colours, 16 bits a channel) on the
// window of the panel's tray manager, as a panel with a theme of its own does; empty removes them.
void publishTrayColors(const std::vector<uint32_t>& colors) {
    const XcbTestClient client(TrayDesktop::display().name());
    xcb_connection_t* c = client.connection();
    const std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> owner(
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, client.atom("_NET_SYSTEM_TRAY_S0")),
                                      nullptr),
        &std::free);
    ASSERT_TRUE(owner && owner->owner != XCB_WINDOW_NONE) << "tint2 owns no tray selection";
    const xcb_atom_t property = client.atom("_NET_SYSTEM_TRAY_COLORS");
    if (colors.empty()) {
        xcb_delete_property(c, owner->owner, property);
    } else {
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, owner->owner, property, XCB_ATOM_CARDINAL, 32,
                            colors.size(), colors.data());
    }
    client.sync();
}

TEST(MenuBarTrayX11Test, TheIdleIconTakesTheForegroundTheTrayManagerPublishes) {
    publishTrayColors({0xFFFF, 0xE0E0, 0x4040, 0xFFFF, 0, 0, 0xFFFF, 0x8080, 0, 0, 0xFFFF, 0});
    TrayRig rig;
    rig.panelSources.x11DisplayName = TrayDesktop::display().name();
    const MenuBarWakeController& tray = rig.make();
    EXPECT_EQ(drawnColor(tray.trayIcon().icon()), QColor(0xFF, 0xE0, 0x40));

    publishTrayColors({});
    rig.vm().setLanguage(QuorLanguage::tr);
    EXPECT_EQ(drawnColor(tray.trayIcon().icon()), QGuiApplication::palette().color(QPalette::WindowText))
        << "without the tray manager's colours: the palette's text colour";
}

TEST(MenuBarTrayX11Test, TheIconIsEmbeddedInThePanelsTray) {
    TrayRig rig;
    const QRect area = makeEmbedded(rig);
    const QWidget* icon = trayIconWidget();
    ASSERT_TRUE(icon);
    const XWindowInfo info = xWindowInfo(icon->winId());
    ASSERT_TRUE(info.isViewable);
    // tint2 puts each icon in a frame window of its own inside the panel.
    const QStringList panel = panelWindows();
    EXPECT_TRUE(panel.contains(QString::number(xWindowInfo(info.parent).parent)))
        << "the icon's frame is no child of the panel " << panel.join(u' ').toStdString();

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_TRUE(screen.contains(area));
    EXPECT_GE(area.top(), screen.bottom() - 30) << "in the bottom panel";
}

TEST(MenuBarTrayX11Test, AClickOnTheIconOpensThePopoverBesideItAndAClickOnTheDesktopClosesIt) {
    TrayRig rig;
    const QRect icon = makeEmbedded(rig);
    MenuBarWakeController& tray = *rig.tray;

    clickIcon(icon);
    ASSERT_TRUE(runEventLoopUntil([&] { return tray.isPopoverShown(); })) << "the click opened no popover";
    QWidget* popover = tray.popoverWindow();
    ASSERT_TRUE(runEventLoopUntil([&] { return xWindowInfo(popover->winId()).isViewable; }));
    const QRect placed = xWindowInfo(popover->winId()).geometry;
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_TRUE(screen.contains(placed)) << "inside the screen";
    EXPECT_EQ(placed.size(), TrayRig::popoverSize);
    EXPECT_LT(placed.bottom(), icon.top()) << "above the bottom panel's icon";
    EXPECT_LE(icon.top() - placed.bottom(), 12) << "right beside it";
    EXPECT_TRUE(placed.left() <= icon.center().x() && icon.center().x() <= placed.right());
    EXPECT_TRUE(rig.vm().currentTickInterval()) << "reported shown";

    click(QPoint(screen.center().x(), 100));
    ASSERT_TRUE(runEventLoopUntil([&] { return !tray.isPopoverShown(); }))
        << "the desktop click closed nothing";
    EXPECT_FALSE(rig.vm().currentTickInterval()) << "reported hidden";
    EXPECT_FALSE(xWindowInfo(popover->winId()).isViewable);
}

TEST(MenuBarTrayX11Test, AClickOnTheIconWhileThePopoverIsOpenClosesIt) {
    TrayRig rig;
    const QRect icon = makeEmbedded(rig);
    MenuBarWakeController& tray = *rig.tray;
    clickIcon(icon);
    ASSERT_TRUE(runEventLoopUntil([&] { return tray.isPopoverShown(); }));

    // The open popover holds the pointer: the press reaches it, not the icon.
    click(icon.center());
    ASSERT_TRUE(runEventLoopUntil([&] { return !tray.isPopoverShown(); }));
    EXPECT_FALSE(runEventLoopUntil([&] { return tray.isPopoverShown(); }, 1000)) << "the click reopened it";
}

// The modifiers come from the X server at the moment of the click. (Alt + right click is the window
// manager's: openbox resizes with it.)
TEST(MenuBarTrayX11Test, ARightClickTogglesKeepAwakeAndSoDoesACtrlClick) {
    TrayRig rig;
    const QRect icon = makeEmbedded(rig);
    clickIcon(icon, QStringLiteral("3"));
    ASSERT_TRUE(runEventLoopUntil([&] { return rig.vm().activeSession().has_value(); }));
    EXPECT_FALSE(rig.tray->isPopoverShown());

    rig.ui.controller.advance(1);
    xdotool({QStringLiteral("keydown"), QStringLiteral("ctrl")});
    clickIcon(icon);
    xdotool({QStringLiteral("keyup"), QStringLiteral("ctrl")});
    ASSERT_TRUE(runEventLoopUntil([&] { return !rig.vm().activeSession(); }));
    EXPECT_FALSE(rig.tray->isPopoverShown()) << "a Ctrl + left click is no left click";
}

}  // namespace
}  // namespace tavigo::testing
