#pragma once

#include <QLabel>
#include <QWidget>
#include <functional>

namespace tavigo {

class QuorButton;

// A value label with "−" and "+" buttons that step an integer within a range. A value given from
// outside the range is shown as it is; the first step brings it into the range.
class TriggerStepper : public QWidget {
    Q_OBJECT

  public:
    using Label = std::function<QString(int value)>;

    TriggerStepper(Label label, int value, int minimum, int maximum, int stepSize, QWidget* parent = nullptr);

    [[nodiscard]] int value() const { return value_; }
    [[nodiscard]] QString text() const { return label_->text(); }
    // Steps up (positive) or down (negative) once, as the buttons do.
    void step(int direction);

  signals:
    void valueChanged(int value);

  private:
    void showValue();

    Label labelText_;
    int value_;
    int minimum_;
    int maximum_;
    int step_;
    QLabel* label_;
    QuorButton* down_;
    QuorButton* up_;
};

}  // namespace tavigo
