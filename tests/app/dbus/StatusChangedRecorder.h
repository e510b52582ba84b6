#pragma once

#include <QObject>
#include <QStringList>

namespace tavigo::testing {

// Records the StatusChanged signals of com.kelvane.tavigo.Control1 as a client on the bus sees them.
class StatusChangedRecorder : public QObject {
    Q_OBJECT

  public:
    QStringList statuses;

  public Q_SLOTS:
    void statusChanged(const QString& status) { statuses << status; }
};

}  // namespace tavigo::testing
