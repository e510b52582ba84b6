#pragma once

#include <QProcess>
#include <QString>
#include <memory>
#include <vector>

#include "XvfbDisplay.h"

namespace tavigo::testing {

// A desktop of the test process's own: an X server whose windows openbox manages, with the process's
// DISPLAY and Qt platform pointed at it, so that the QApplication made next runs there. The programs
// it starts end with the test process, even when that is killed.
class OpenboxDesktop {
  public:
    OpenboxDesktop();
    ~OpenboxDesktop();
    OpenboxDesktop(const OpenboxDesktop&) = delete;
    OpenboxDesktop& operator=(const OpenboxDesktop&) = delete;

    // Empty once openbox manages the display.
    [[nodiscard]] const QString& failure() const { return failure_; }
    [[nodiscard]] XvfbDisplay& display() { return display_; }

    // Starts one more program on the desktop (a panel, a tray); false when it does not start.
    bool start(const QString& program, const QStringList& arguments);

  private:
    XvfbDisplay display_;
    std::vector<std::unique_ptr<QProcess>> programs_;
    QString failure_;
};

}  // namespace tavigo::testing
