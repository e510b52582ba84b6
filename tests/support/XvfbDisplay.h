#pragma once

#include <QProcess>
#include <QString>

namespace tavigo::testing {

// A real X server of the test's own (Xvfb) on the first free display number. Stopped when destroyed.
class XvfbDisplay {
public:
    // `extraArguments` go to the server as they are, e.g. {"-extension", "XTEST"} to switch one off.
    explicit XvfbDisplay(const QStringList& extraArguments = {});
    ~XvfbDisplay();
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    [[nodiscard]] bool isRunning() const { return !name_.isEmpty(); }
    // The DISPLAY value, ":N".
    [[nodiscard]] const QString& name() const { return name_; }
    [[nodiscard]] const QString& failure() const { return failure_; }

    // Runs a command (xdotool, xset, ...) against this display; returns its standard output.
    [[nodiscard]] QString run(const QString& program, const QStringList& arguments) const;

private:
    QProcess process_;
    QString name_;
    QString failure_;
};

}  // namespace tavigo::testing
