#pragma once

#include <QDBusConnection>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace tavigo::testing {

// One python-dbusmock process on a private bus: either one of its templates (logind, upower,
// networkmanager, notification_daemon, gnome_screensaver, ...) or a bare mock object that a test fills
// with methods through the org.freedesktop.DBus.Mock interface. Debian's own interpreter runs it,
// whatever python3 comes first on PATH. Stopped when destroyed.
class DbusMockService {
public:
    // A template; `busName` is the name the template claims, `parameters` its -p argument (a JSON
    // object) when not empty.
    static DbusMockService fromTemplate(const QString& busAddress, bool systemBus, const QString& templateName,
                                        const QString& busName, const QString& parameters = {});
    // A bare object at `objectPath` implementing `interfaceName`, owning `busName`.
    static DbusMockService bare(const QString& busAddress, bool systemBus, const QString& busName,
                                const QString& objectPath, const QString& interfaceName);

    DbusMockService(DbusMockService&& other) noexcept;
    ~DbusMockService();
    DbusMockService(const DbusMockService&) = delete;
    DbusMockService& operator=(const DbusMockService&) = delete;
    DbusMockService& operator=(DbusMockService&&) = delete;

    // True once the mock owns its bus name; waits up to ten seconds for it.
    [[nodiscard]] bool isReady() const { return ready_; }
    [[nodiscard]] const QString& failure() const { return failure_; }
    [[nodiscard]] const QString& busName() const { return busName_; }
    // A connection of the test's own to the same bus, for calling the mock's control interface.
    [[nodiscard]] QDBusConnection connection() const;

    // Runs `python3 -c <script>` with `bus` bound to a dbus-python connection to this bus and
    // `mock` to the proxy of `objectPath`; handy for Mock calls whose signatures Qt cannot marshal
    // easily (AddMethods' a(ssss), AddProperty's variant). Returns the script's standard output, or
    // an empty optional-like failure text in `failure()`.
    bool runControlScript(const QString& objectPath, const QString& script, QString* output = nullptr) const;

private:
    DbusMockService(QString busAddress, bool systemBus, QString busName, QStringList arguments);

    QString busAddress_;
    bool systemBus_;
    QString busName_;
    QString connectionName_;
    QProcess* process_{};
    bool ready_{};
    mutable QString failure_;
};

}  // namespace tavigo::testing
