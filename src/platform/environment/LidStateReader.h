#pragma once

#include <QDBusConnection>
#include <QString>

namespace tavigo {

// Whether the lid is closed: logind's LidClosed (read on every call, as logind sends no change signal
// for it), else UPower's LidIsClosed, else the ACPI button's state under <procfs>/acpi/button/lid.
// Without any of them the lid counts as open.
class LidStateReader {
  public:
    LidStateReader(QDBusConnection systemBus, QString procfsRoot);

    [[nodiscard]] bool isClosed() const;

  private:
    QDBusConnection systemBus_;
    QString acpiLidFolder_;
};

}  // namespace tavigo
