#pragma once

#include <QWidget>

#include "ui/inspector/WakeInspectorUIState.h"

namespace tavigo {

// One mounted external volume: its selection mark, name and path; a click reports `clicked`.
class WakeInspectorVolumeRowView : public QWidget {
    Q_OBJECT

  public:
    explicit WakeInspectorVolumeRowView(const WakeInspectorVolumeRow& row, QWidget* parent = nullptr);

  signals:
    void clicked();

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace tavigo
