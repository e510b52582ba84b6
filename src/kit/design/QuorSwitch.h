#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QVariantAnimation>

namespace tavigo {

// How a switch is drawn: the track's fill and the knob's colour and position.
struct QuorSwitchLook {
    QColor track;
    QColor knob;
    // The knob's place along the track, 0 at the leading end (off) to 1 at the trailing end (on).
    double knobPosition{};
    double opacity{1.0};

    bool operator==(const QuorSwitchLook&) const = default;
};

// `position` follows the animation from 0 (off) to 1 (on); `accent` fills the track when on.
QuorSwitchLook quorSwitchLook(double position, bool isEnabled, const QColor& accent);

// The small on/off switch of the screens' options: a click or the space bar flips it.
class QuorSwitch : public QAbstractButton {
    Q_OBJECT

  public:
    explicit QuorSwitch(const QColor& accent, QWidget* parent = nullptr);

    // Sets the state without animating (for showing a model's value).
    void setCheckedImmediately(bool isChecked);
    [[nodiscard]] QuorSwitchLook look() const;
    [[nodiscard]] QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QColor accent_;
    double position_{};
    QVariantAnimation animation_;
};

}  // namespace tavigo
