#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "platform/clamshell/ClamshellAuthorizationInstaller.h"

namespace tavigo::testing {

// Stands in for pkexec (there is no polkit agent here, and we are root already): runs the shell
// command line that follows pkexec's own options.
std::optional<ProcessRun> runAsRootWithoutPrompt(const QStringList& commandLine);

struct stat statusOf(const QString& path);
QByteArray contentsOf(const QString& path);

// A temporary root folder for installing into, run as root. It lies under /run, whose folders only
// root can change, as the installer demands of every folder above what it installs.
class ClamshellInstallRig : public ::testing::Test {
  protected:
    void SetUp() override;

    [[nodiscard]] QString path(const QString& relative) const { return root_.filePath(relative); }
    // Writes a file owned by root:root with the given mode, making its folders as needed.
    QString writeFile(const QString& relative, const QByteArray& text, mode_t mode) const;
    [[nodiscard]] QString fakeHelper(const QByteArray& versionAnswer, mode_t mode = 0755) const;
    // An installer for `helper` with the runtime root and sudoers folder of this rig (or `sudoers`).
    [[nodiscard]] ClamshellAuthorizationInstaller installer(
        const QString& helper,
        ClamshellAuthorizationInstaller::AdminCommandRunner runner = runAsRootWithoutPrompt,
        const QString& sudoers = {}) const;
    // Every entry under `folder` (the root when empty) with its type, mode, owner, size and link
    // target, sorted, for "nothing changed" checks.
    [[nodiscard]] QStringList snapshot(const QString& folder = {}) const;

    QTemporaryDir root_{QStringLiteral("/run/tavigo-test-XXXXXX")};
};

}  // namespace tavigo::testing
