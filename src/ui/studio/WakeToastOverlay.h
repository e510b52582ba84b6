#pragma once

#include <QGraphicsOpacityEffect>
#include <QVariantAnimation>
#include <QWidget>
#include <optional>

#include "kit/design/QuorToastBanner.h"

namespace tavigo {

// The controller's toast over the bottom edge of its parent: it slides up and fades in when a message
// arrives and slides down and fades out when the message goes (ease-in-out, 0.2 s). A message that
// replaces another is swapped in place, with no gap. The parent places it through `place`.
class WakeToastOverlay : public QWidget {
    Q_OBJECT

  public:
    static constexpr int animationMilliseconds = 200;
    // How far below its resting place the toast starts and ends.
    static constexpr int slideDistance = 24;
    static constexpr int bottomPadding = 20;

    explicit WakeToastOverlay(QWidget* parent);

    void present(const std::optional<QString>& message, bool isError);
    // Centres the toast over the bottom edge of an area of `areaSize`.
    void place(const QSize& areaSize);

    // True from the arrival of a message until it has gone.
    [[nodiscard]] bool isPresenting() const { return isPresenting_; }
    [[nodiscard]] QuorToastBanner* banner() const { return banner_; }
    // 0 while hidden, 1 while fully shown.
    [[nodiscard]] double presence() const { return presence_; }

  private:
    void animateTo(double target);
    void applyPresence(double presence);

    QuorToastBanner* banner_;
    QGraphicsOpacityEffect* fade_;
    QVariantAnimation animation_;
    QSize areaSize_;
    double presence_{};
    bool isPresenting_{};
};

}  // namespace tavigo
