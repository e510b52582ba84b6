#pragma once

#include <QLabel>
#include <QSlider>
#include <QWidget>
#include <functional>

namespace tavigo {

// A horizontal slider over `minimum` to `maximum` in steps of `step`, under a label that shows the
// value. A value given from outside the steps keeps its label until the slider is moved; the knob
// sits on the nearest step.
class TriggerSlider : public QWidget {
    Q_OBJECT

  public:
    using Label = std::function<QString(double value)>;

    TriggerSlider(Label label, double value, double minimum, double maximum, double step,
                  const QColor& accent, QWidget* parent = nullptr);

    [[nodiscard]] double value() const { return value_; }
    [[nodiscard]] QString text() const { return label_->text(); }
    // Moves the slider to the step nearest `value`, as a drag does.
    void moveTo(double value);

  signals:
    void valueChanged(double value);

  private:
    [[nodiscard]] int stepIndex(double value) const;

    Label labelText_;
    double value_;
    double minimum_;
    double step_;
    QLabel* label_;
    QSlider* slider_;
};

}  // namespace tavigo
