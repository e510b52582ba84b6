#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/power/PowerAssertionService.h"

namespace tavigo {
namespace {

TEST(PowerAssertionServiceOffline, WithoutAnyBusEveryFlagStaysFalseAndNothingFails) {
    // Connections to buses that do not exist, as on a machine without D-Bus.
    const QString nowhere =
        QStringLiteral("unix:path=") + QDir::tempPath() + QStringLiteral("/tavigo-no-such-bus");
    PowerAssertionService service(QDBusConnection::connectToBus(nowhere, "offline-system"),
                                  QDBusConnection::connectToBus(nowhere, "offline-session"), QString());

    EXPECT_EQ(service.apply(WakePowerPolicy::fullAwake, "x"), HeldAssertionStatus{});
    EXPECT_EQ(service.apply(WakePowerPolicy{.allowClosedDisplayMode = true}, "x"), HeldAssertionStatus{});
    EXPECT_EQ(service.currentStatus(), HeldAssertionStatus{});
    EXPECT_FALSE(service.declareUserActivity("Tavigo prevent screensaver"));
    EXPECT_FALSE(service.sleepDisplayNow());
    service.releaseAll();
    EXPECT_EQ(service.apply(std::nullopt, ""), HeldAssertionStatus{});
}

TEST(PulseDisks, CountsExistingVolumesOnlyAndWritesNothing) {
    QTemporaryDir root;
    ASSERT_TRUE(QDir(root.path()).mkdir("volume"));
    QFile file(root.filePath("plain-file"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QDateTime touchedBefore = QFileInfo(root.filePath("volume")).lastModified();

    EXPECT_EQ(PowerAssertionService::pulseDisks({}), 0);
    EXPECT_EQ(PowerAssertionService::pulseDisks({"", "  \n", root.filePath("missing")}), 0);
    // Blanks around a path are trimmed; a file that exists counts although it is no folder.
    EXPECT_EQ(PowerAssertionService::pulseDisks(
                  {"  " + root.filePath("volume") + "\n", root.filePath("plain-file")}),
              2);
    EXPECT_EQ(QDir(root.filePath("volume")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList());
    EXPECT_EQ(QFileInfo(root.filePath("volume")).lastModified(), touchedBefore);
}

}  // namespace
}  // namespace tavigo
