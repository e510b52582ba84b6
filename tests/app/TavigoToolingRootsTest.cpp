#include <gtest/gtest.h>

#include "app/TavigoToolingRoots.h"

namespace tavigo {
namespace {

TEST(TavigoToolingRootsTest, NamedRootsReplaceOnlyTheKernelFileSystems) {
    const struct {
        const char* sysfs;
        const char* procfs;
        const char* expectedSysfs;
        const char* expectedProcfs;
    } cases[] = {
        {nullptr, nullptr, "/sys", "/proc"},
        {"", "", "/sys", "/proc"},
        {"/tmp/laptop/sys", nullptr, "/tmp/laptop/sys", "/proc"},
        {nullptr, "/tmp/laptop/proc", "/sys", "/tmp/laptop/proc"},
        {"/tmp/laptop/sys", "/tmp/laptop/proc", "/tmp/laptop/sys", "/tmp/laptop/proc"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.sysfs == nullptr ? "(unset)" : testCase.sysfs);
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":7"));
        if (testCase.sysfs != nullptr) {
            environment.insert(QString::fromLatin1(tavigoToolingSysfsRootVariable), testCase.sysfs);
        }
        if (testCase.procfs != nullptr) {
            environment.insert(QString::fromLatin1(tavigoToolingProcfsRootVariable), testCase.procfs);
        }
        SystemEnvironmentRoots given;
        given.x11DisplayName = QStringLiteral(":3");
        given.applicationFolders = {QStringLiteral("/usr/share/applications")};

        const SystemEnvironmentRoots roots = withTavigoToolingRoots(given, environment);

        EXPECT_EQ(roots.sysfsRoot, QString::fromLatin1(testCase.expectedSysfs));
        EXPECT_EQ(roots.procfsRoot, QString::fromLatin1(testCase.expectedProcfs));
        EXPECT_EQ(roots.x11DisplayName, QStringLiteral(":3"));
        EXPECT_EQ(roots.applicationFolders, given.applicationFolders);
    }
}

}  // namespace
}  // namespace tavigo
