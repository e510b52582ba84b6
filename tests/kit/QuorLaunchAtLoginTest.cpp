#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "kit/system/QuorLaunchAtLogin.h"

namespace tavigo {
namespace {

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

TEST(QuorLaunchAtLogin, EnablingWritesAnEntryThatReadsBackAndDisablingRemovesIt) {
    QTemporaryDir home;
    const QuorLaunchAtLogin login(home.filePath("config/autostart"), "/opt/tavigo/bin/tavigo");
    EXPECT_FALSE(login.isEnabled());

    ASSERT_TRUE(login.setEnabled(true));
    EXPECT_TRUE(login.isEnabled());
    EXPECT_EQ(login.entryPath(), home.filePath("config/autostart/com.kelvane.tavigo.desktop"));
    const QByteArray entry = readAll(login.entryPath());
    EXPECT_TRUE(entry.startsWith("[Desktop Entry]\n"));
    EXPECT_TRUE(entry.contains("\nType=Application\n"));
    EXPECT_TRUE(entry.contains("\nExec=/opt/tavigo/bin/tavigo\n"));

    ASSERT_TRUE(login.setEnabled(false));
    EXPECT_FALSE(login.isEnabled());
    EXPECT_FALSE(QFile::exists(login.entryPath()));
    EXPECT_TRUE(login.setEnabled(false)) << "disabling what is already off succeeds";
}

TEST(QuorLaunchAtLogin, ExecLineQuotesReservedCharacters) {
    QTemporaryDir home;
    const QuorLaunchAtLogin login(home.path(), R"(/home/a b/100% "x"/$t\v)");
    ASSERT_TRUE(login.setEnabled(true));
    EXPECT_TRUE(readAll(login.entryPath())
                    .contains(R"(Exec="/home/a b/100%% \\"x\\"/\\$t\\\\v")"
                              "\n"));
}

TEST(QuorLaunchAtLogin, AHiddenEntryIsOff) {
    QTemporaryDir home;
    const QuorLaunchAtLogin login(home.path(), "/usr/bin/tavigo");
    writeFile(login.entryPath(), "[Desktop Entry]\nType=Application\nExec=tavigo\nHidden = true\n");
    EXPECT_FALSE(login.isEnabled());
    writeFile(login.entryPath(),
              "[Desktop Entry]\nExec=tavigo\nHidden=false\n[Desktop Action x]\nHidden=true\n");
    EXPECT_TRUE(login.isEnabled()) << "only the main group's Hidden key counts";
}

TEST(QuorLaunchAtLogin, AFolderThatCannotBeWrittenReportsFailure) {
    QTemporaryDir home;
    // The folder's parent is a regular file, so the folder cannot exist; this fails for root too.
    writeFile(home.filePath("config"), "not a folder");
    const QuorLaunchAtLogin login(home.filePath("config/autostart"), "/usr/bin/tavigo");
    EXPECT_FALSE(login.setEnabled(true));
    EXPECT_FALSE(login.isEnabled());
}

TEST(QuorLaunchAtLogin, AnEntryThatCannotBeReplacedReportsFailure) {
    QTemporaryDir home;
    const QuorLaunchAtLogin login(home.path(), "/usr/bin/tavigo");
    // A folder in the entry's place cannot be renamed over, whoever runs the test.
    ASSERT_TRUE(QDir(home.path()).mkdir("com.kelvane.tavigo.desktop"));
    EXPECT_FALSE(login.setEnabled(true));
}

}  // namespace
}  // namespace tavigo
