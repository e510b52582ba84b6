#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include "InspectorScreen.h"
#include "ScopedEnvironmentVariable.h"
#include "XvfbDisplay.h"

namespace tavigo::testing {
namespace {

const QString nudgeWarning = QStringLiteral(
    "X11 session with XTEST needed for ±1px cursor return (falling back to simulated activity).");

// Adds `cookie` for `display` to the authority file `file`.
int addCookie(const QString& file, const QString& display, const QString& cookie) {
    return QProcess::execute(QStringLiteral("xauth"),
                             {"-f", file, "add", display, "MIT-MAGIC-COOKIE-1", cookie});
}

// The cursor nudge works on an X server with XTEST; the inspector warns exactly where it does not.
TEST(WakeInspectorPointerInputTest, TheNudgeWarningFollowsTheXtestExtension) {
    for (const bool withXtest : {true, false}) {
        SCOPED_TRACE(withXtest ? "with XTEST" : "without XTEST");
        XvfbDisplay display(withXtest ? QStringList{} : QStringList{"-extension", "XTEST"});
        ASSERT_TRUE(display.isRunning()) << display.failure().toStdString();
        InspectorScreen screen(QuorDesktopSession{display.name(), false, {}});
        screen.rig.controller.writeSettings([](WakeSettings& settings) {
            settings.activityPulseMode = ActivityPulseMode::microCursorJiggle;
        });
        screen.show();
        EXPECT_EQ(screen.shows(nudgeWarning), !withXtest);
        EXPECT_EQ(screen.button(QStringLiteral("Check Again")) != nullptr, !withXtest);
    }
}

// The display refuses this process until the process holds the server's cookie, as a display does
// until its access is granted; the desktop's settings program is a stand-in on the PATH that notes
// how it was started.
TEST(WakeInspectorPointerInputTest, CheckAgainAsksTheDisplayAgainAndOpensTheDesktopsSettings) {
    const QTemporaryDir folder;
    const QString cookie =
        QString::number(QRandomGenerator::global()->generate64(), 16).rightJustified(32, u'0');
    ASSERT_EQ(addCookie(folder.filePath(QStringLiteral("server")), QStringLiteral(":0"), cookie), 0);
    const XvfbDisplay display({QStringLiteral("-auth"), folder.filePath(QStringLiteral("server"))});
    ASSERT_TRUE(display.isRunning()) << display.failure().toStdString();
    const QString clientAuthority = folder.filePath(QStringLiteral("client"));
    const ScopedEnvironmentVariable authority("XAUTHORITY", clientAuthority.toLocal8Bit());

    const QString opened = folder.filePath(QStringLiteral("settings-opened"));
    QFile settings(folder.filePath(QStringLiteral("gnome-control-center")));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write(QStringLiteral("#!/bin/sh\necho \"$@\" > '%1'\n").arg(opened).toUtf8());
    settings.close();
    settings.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    const ScopedEnvironmentVariable path("PATH", folder.path().toLocal8Bit() + ':' + qgetenv("PATH"));

    InspectorScreen screen(QuorDesktopSession{display.name(), false, {QStringLiteral("GNOME")}});
    screen.rig.controller.writeSettings(
        [](WakeSettings& settings) { settings.activityPulseMode = ActivityPulseMode::microCursorJiggle; });
    screen.show();
    ASSERT_TRUE(screen.shows(nudgeWarning)) << "the display refuses a process without its cookie";

    ASSERT_EQ(addCookie(clientAuthority, display.name(), cookie), 0);
    EXPECT_TRUE(screen.shows(nudgeWarning)) << "nothing asks again before the click";
    QTest::mouseClick(screen.button(QStringLiteral("Check Again")), Qt::LeftButton);
    EXPECT_FALSE(screen.shows(nudgeWarning));
    EXPECT_EQ(screen.button(QStringLiteral("Check Again")), nullptr);

    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(opened); }, 10000));
    QFile arguments(opened);
    ASSERT_TRUE(QTest::qWaitFor([&] { return arguments.size() > 0; }, 10000));
    ASSERT_TRUE(arguments.open(QIODevice::ReadOnly));
    EXPECT_EQ(arguments.readAll(), "privacy\n");
}

}  // namespace
}  // namespace tavigo::testing
