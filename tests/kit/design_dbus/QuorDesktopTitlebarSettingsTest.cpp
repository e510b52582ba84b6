#include <gtest/gtest.h>

#include <QUuid>

#include "DbusMockService.h"
#include "PrivateDbusDaemon.h"
#include "TestEventLoop.h"
#include "kit/design/QuorDesktopTitlebarSettings.h"

namespace tavigo {
namespace {

using enum QuorWindowButton;

const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");

// A desktop portal stand-in on a private session bus whose Settings interface serves the given
// window-manager preferences through `method` ("ReadOne", or the older "Read" that wraps the value
// in one more variant).
class QuorDesktopTitlebarSettingsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testing::testApplication();
        ASSERT_TRUE(bus_.isRunning()) << bus_.failure().toStdString();
    }

    bool startPortal(const char* method, const char* valueExpression) {
        portal_.emplace(testing::DbusMockService::bare(
            bus_.address(), false, QStringLiteral("org.freedesktop.portal.Desktop"), portalPath,
            QStringLiteral("org.freedesktop.portal.Settings")));
        return portal_->isReady() &&
               portal_->runControlScript(
                   portalPath,
                   QStringLiteral(
                       "mock.AddMethod('', '%1', 'ss', 'v',"
                       " 'values = {\"button-layout\": \"close,minimize:maximize\","
                       " \"action-double-click-titlebar\": \"none\"}\\n"
                       "if args[0] != \"org.gnome.desktop.wm.preferences\" or args[1] not in values:\\n"
                       "    raise dbus.exceptions.DBusException(\"no such setting\","
                       " name=\"org.freedesktop.portal.Error.NotFound\")\\n"
                       "ret = %2')\n")
                       .arg(QLatin1StringView(method), QLatin1StringView(valueExpression)));
    }

    QDBusConnection connection() const {
        return QDBusConnection::connectToBus(bus_.address(), QUuid::createUuid().toString());
    }

    testing::PrivateDbusDaemon bus_{testing::PrivateDbusDaemon::Kind::session};
    std::optional<testing::DbusMockService> portal_;
};

const QuorTitlebarPreferences served{{{close, minimize}, {zoom}}, QuorTitlebarDoubleClickAction::none};

TEST_F(QuorDesktopTitlebarSettingsTest, ReadsTheLayoutAndDoubleClickActionFromThePortal) {
    ASSERT_TRUE(startPortal("ReadOne", "dbus.String(values[args[1]], variant_level=1)"));
    QuorDesktopTitlebarSettings settings(connection());
    EXPECT_EQ(settings.preferences(), QuorTitlebarPreferences{});
    ASSERT_TRUE(testing::runEventLoopUntil([&] { return settings.preferences() == served; }));
}

TEST_F(QuorDesktopTitlebarSettingsTest, FallsBackToTheOlderReadMethod) {
    ASSERT_TRUE(startPortal("Read", "dbus.String(values[args[1]], variant_level=2)"));
    QuorDesktopTitlebarSettings settings(connection());
    ASSERT_TRUE(testing::runEventLoopUntil([&] { return settings.preferences() == served; }));
}

TEST_F(QuorDesktopTitlebarSettingsTest, FollowsChangedSettings) {
    ASSERT_TRUE(startPortal("ReadOne", "dbus.String(values[args[1]], variant_level=1)"));
    QuorDesktopTitlebarSettings settings(connection());
    std::vector<QuorTitlebarPreferences> announced;
    QObject::connect(&settings, &QuorDesktopTitlebarSettings::preferencesChanged,
                     [&](const QuorTitlebarPreferences& preferences) { announced.push_back(preferences); });
    ASSERT_TRUE(testing::runEventLoopUntil([&] { return settings.preferences() == served; }));

    ASSERT_TRUE(portal_->runControlScript(
        portalPath,
        QStringLiteral("mock.EmitSignal('', 'SettingChanged', 'ssv', ['org.gnome.desktop.wm.preferences',"
                       " 'button-layout', dbus.String('appmenu:close', variant_level=1)])\n"
                       "mock.EmitSignal('', 'SettingChanged', 'ssv', ['org.gnome.desktop.interface',"
                       " 'button-layout', dbus.String(':', variant_level=1)])\n")));
    const QuorTitlebarPreferences changed{{{}, {close}}, QuorTitlebarDoubleClickAction::none};
    ASSERT_TRUE(testing::runEventLoopUntil([&] { return settings.preferences() == changed; }));
    EXPECT_EQ(announced.back(), changed);
}

TEST_F(QuorDesktopTitlebarSettingsTest, KeepsTheDefaultsWithoutAPortalOrForAValueThatIsNoText) {
    // Both readers share one connection, so their answers arrive in the order they were asked.
    const QDBusConnection shared = connection();
    QuorDesktopTitlebarSettings withoutPortal(shared);
    QuorDesktopTitlebarSettings disconnected(QDBusConnection(QStringLiteral("no-such-connection")));

    ASSERT_TRUE(startPortal("ReadOne",
                            "dbus.String(values[args[1]], variant_level=1) if args[1] != \"button-layout\""
                            " else dbus.Int32(3, variant_level=1)"));
    QuorDesktopTitlebarSettings withNumber(shared);
    // The double-click action is asked for after the layout, so once it arrived the layout's number has too.
    ASSERT_TRUE(testing::runEventLoopUntil(
        [&] { return withNumber.preferences().doubleClickAction == served.doubleClickAction; }));
    EXPECT_EQ(withNumber.preferences().buttonLayout, QuorWindowButtonLayout::standard());
    EXPECT_EQ(withoutPortal.preferences(), QuorTitlebarPreferences{});
    EXPECT_EQ(disconnected.preferences(), QuorTitlebarPreferences{});
}

}  // namespace
}  // namespace tavigo
