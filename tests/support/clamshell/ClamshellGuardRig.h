#pragma once

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QTemporaryDir>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "DbusMockService.h"
#include "PrivateDbusDaemon.h"
#include "ThrowawayUser.h"
#include "platform/clamshell/ClamshellGuardService.h"

namespace tavigo::testing {

// One inhibitor as logind lists it.
struct ListedInhibitor {
    QString what;
    QString who;
    QString mode;
    quint32 uid{};
    bool operator==(const ListedInhibitor&) const = default;
};

// A child process that is asked to end (SIGTERM) and waited for when the scope ends, so that no
// process of a throw-away account outlives its test.
class ScopedProcess {
  public:
    explicit ScopedProcess(std::unique_ptr<ChildProcess> process) : process_(std::move(process)) {}
    ~ScopedProcess() {
        if (process_ != nullptr) {
            process_->terminate();
            (void)process_->waitForExit(std::chrono::seconds(10));
        }
    }
    ScopedProcess(const ScopedProcess&) = delete;
    ScopedProcess& operator=(const ScopedProcess&) = delete;

    [[nodiscard]] bool isValid() const { return process_ != nullptr; }
    ChildProcess* operator->() const { return process_.get(); }

  private:
    std::unique_ptr<ChildProcess> process_;
};

// A closed-display machine of the test's own, run as root: a temporary root folder under /run (whose
// folders only root can change, as the installer demands) holding the helper's install folder, the
// runtime root, a sudoers folder and a copy of a laptop's sysfs; a private system bus served by
// python-dbusmock's logind (with a LidClosed property, and inhibitors that record their taker's uid);
// and a guard service whose installer puts the helper there and runs it through the real `sudo -n`.
// The helper learns the bus and the folders from its own installed text (see `configuredGuardScript`),
// never from its caller.
class ClamshellGuardRig : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    [[nodiscard]] QString path(const QString& relative) const { return root_.filePath(relative); }
    [[nodiscard]] QString runtimeRoot() const { return path(QStringLiteral("run/tavigo-clamshell")); }
    [[nodiscard]] QString helperPath() const {
        return path(QStringLiteral("libexec/tavigo/clamshell-guard"));
    }
    // The shipped helper, with this rig's runtime root, sysfs root and bus written into its settings.
    [[nodiscard]] QString configuredGuardScript() const;
    // Writes a stand-in helper (a shell script body; $1... are its arguments) for the service to
    // install; `@RUNTIME@`, `@ROOT@` and `@BUS@` are replaced by this rig's folders and bus address.
    [[nodiscard]] QString fakeGuardScript(QByteArray body) const;
    void installHelper(const QString& script) const;

    // Runs the installed helper through the real `sudo -n` as `user` (whom a rule of the machine's
    // sudo configuration must allow); the exit status and what it wrote on standard error. Ended
    // after 20 s (status 124).
    [[nodiscard]] ProcessRun runHelperAs(const ThrowawayUser& user, const QStringList& arguments) const;
    // Starts `sudo -n helper run PARENT SESSION` as `user` without waiting.
    [[nodiscard]] std::unique_ptr<ChildProcess> spawnGuardAs(const ThrowawayUser& user, int parentPID,
                                                             const QString& sessionID) const;
    // A process of `user` for a guard to watch: it sleeps until the scope ends.
    [[nodiscard]] static std::unique_ptr<ChildProcess> processOf(const ThrowawayUser& user);
    // Lets every user reach the private system bus (it listens in a folder of root's).
    void openBusToAllUsers() const;
    // The session folders under the runtime root.
    [[nodiscard]] QStringList sessionFolders() const;

    [[nodiscard]] std::vector<ListedInhibitor> inhibitors() const;
    [[nodiscard]] int guardInhibitorCount() const;
    [[nodiscard]] int suspendCalls() const;
    void setAdapterOnline(bool online) const;
    void setLidClosed(bool closed) const;
    // A sorted listing of every path under the root with its size, for "nothing changed" checks.
    [[nodiscard]] QStringList snapshot() const;

    // A control file's text, trimmed; empty when it cannot be read.
    [[nodiscard]] static QString readTrimmed(const QString& path);
    // Polls every 25 ms until the condition holds or ten seconds have passed.
    static bool waitUntil(const std::function<bool()>& condition,
                          std::chrono::milliseconds timeout = std::chrono::seconds(10));

    QTemporaryDir root_{QStringLiteral("/run/tavigo-test-XXXXXX")};
    PrivateDbusDaemon bus_{PrivateDbusDaemon::Kind::system};
    std::optional<DbusMockService> logind_;
    std::unique_ptr<ClamshellAuthorizationInstaller> installer_;
    std::unique_ptr<ClamshellGuardService> service_;
};

}  // namespace tavigo::testing
