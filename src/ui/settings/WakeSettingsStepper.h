#pragma once

#include <QWidget>

#include "ui/settings/WakeSettingsUIState.h"

namespace tavigo {

class QuorButton;

// A stepper without a field: a down and an up button that ask for the value one step lower or
// higher, kept within the range. A button is disabled where its step would not change the value.
class WakeSettingsStepper : public QWidget {
    Q_OBJECT

  public:
    explicit WakeSettingsStepper(WakeSettingsStepperRange range, QWidget* parent = nullptr);

    // Shows the stored value; a value outside the range steps back into it.
    void setValue(int value);
    [[nodiscard]] int value() const { return value_; }
    [[nodiscard]] QuorButton* downButton() const { return down_; }
    [[nodiscard]] QuorButton* upButton() const { return up_; }

  signals:
    // The value one step away, for the owner to store.
    void stepped(int value);

  private:
    [[nodiscard]] int stepFrom(int direction) const;
    void step(int direction);

    WakeSettingsStepperRange range_;
    int value_{};
    QuorButton* down_;
    QuorButton* up_;
};

}  // namespace tavigo
