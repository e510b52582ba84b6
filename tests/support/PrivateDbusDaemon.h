#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace tavigo::testing {

// A dbus-daemon of the test's own, listening on a socket in a temporary folder, that lets every
// connection own any name and talk to anyone. It stands in for the system or the session bus, so
// tests never touch the machine's buses. Stopped when destroyed.
class PrivateDbusDaemon {
public:
    enum class Kind { system, session };

    explicit PrivateDbusDaemon(Kind kind = Kind::session);
    ~PrivateDbusDaemon();
    PrivateDbusDaemon(const PrivateDbusDaemon&) = delete;
    PrivateDbusDaemon& operator=(const PrivateDbusDaemon&) = delete;

    [[nodiscard]] bool isRunning() const { return !address_.isEmpty(); }
    // The bus address ("unix:path=...,guid=...") to hand to QDBusConnection::connectToBus.
    [[nodiscard]] const QString& address() const { return address_; }
    [[nodiscard]] Kind kind() const { return kind_; }
    // Why the daemon did not start, for test failure messages.
    [[nodiscard]] const QString& failure() const { return failure_; }

private:
    Kind kind_;
    QTemporaryDir folder_;
    QProcess process_;
    QString address_;
    QString failure_;
};

}  // namespace tavigo::testing
