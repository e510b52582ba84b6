#include <gtest/gtest.h>

#include <QUuid>

#include "DbusMockService.h"
#include "PrivateDbusDaemon.h"
#include "platform/session/DesktopColorScheme.h"

namespace tavigo {
namespace {

using testing::DbusMockService;
using testing::PrivateDbusDaemon;

const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");

QDBusConnection connectTo(const PrivateDbusDaemon& daemon) {
    return QDBusConnection::connectToBus(daemon.address(),
                                         QUuid::createUuid().toString(QUuid::WithoutBraces));
}

TEST(DesktopColorSchemeTest, ThePortalsColourSchemeSetting) {
    struct Case {
        const char* value;
        std::optional<bool> expected;
    };
    const std::vector<Case> cases{
        {"dbus.UInt32(0, variant_level=2)", std::nullopt},
        {"dbus.UInt32(1, variant_level=2)", true},
        {"dbus.UInt32(2, variant_level=2)", false},
        {"dbus.String(\"dark\", variant_level=2)", std::nullopt},
    };
    for (const Case& c : cases) {
        const PrivateDbusDaemon session(PrivateDbusDaemon::Kind::session);
        ASSERT_TRUE(session.isRunning()) << session.failure().toStdString();
        const DbusMockService portal =
            DbusMockService::bare(session.address(), false, QStringLiteral("org.freedesktop.portal.Desktop"),
                                  kPortalPath, QStringLiteral("org.freedesktop.portal.Settings"));
        ASSERT_TRUE(portal.isReady()) << portal.failure().toStdString();
        ASSERT_TRUE(portal.runControlScript(
            kPortalPath,
            QStringLiteral("mock.AddMethod('', 'Read', 'ss', 'v',"
                           " 'ret = %1 if args == [\"org.freedesktop.appearance\", \"color-scheme\"]"
                           " else None')\n")
                .arg(QLatin1String(c.value))))
            << portal.failure().toStdString();
        EXPECT_EQ(readPrefersDarkColorScheme(connectTo(session)), c.expected) << c.value;
    }
}

TEST(DesktopColorSchemeTest, AbsentWithoutAPortalOrABus) {
    const PrivateDbusDaemon session(PrivateDbusDaemon::Kind::session);
    ASSERT_TRUE(session.isRunning()) << session.failure().toStdString();
    EXPECT_EQ(readPrefersDarkColorScheme(connectTo(session)), std::nullopt);
    EXPECT_EQ(readPrefersDarkColorScheme(QDBusConnection(QStringLiteral("tavigo-no-bus"))), std::nullopt);
}

}  // namespace
}  // namespace tavigo
