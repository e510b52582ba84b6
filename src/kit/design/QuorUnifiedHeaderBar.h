#pragma once

#include <QHBoxLayout>
#include <QPointF>
#include <QWidget>
#include <array>
#include <optional>

#include "kit/design/QuorTitlebarMetrics.h"
#include "kit/design/QuorTitlebarPreferences.h"
#include "kit/design/QuorWindowControlButton.h"
#include "kit/localization/QuorLanguage.h"

namespace tavigo {

// The numbers a header bar is laid out with, in points.
struct QuorHeaderBarOptions {
    double minHeight{QuorUnifiedTitlebarMetrics::standardHeight};
    double trailingPadding{18};
    double verticalPadding{8};
    double fullscreenLeading{QuorUnifiedTitlebarMetrics::fullscreenLeadingMargin};
    double trafficLightGap{QuorUnifiedTitlebarMetrics::trafficLightGap};
};

// The title bar of a frameless window: the window's own header row, placed across the top of the
// window, with the close, minimize and zoom buttons where the desktop puts window buttons and the
// header's content laid out between them. Dragging the bar moves the window, a double click does
// what the desktop's title-bar preference says; a subtle line closes it at the bottom.
class QuorUnifiedHeaderBar : public QWidget {
    Q_OBJECT

  public:
    explicit QuorUnifiedHeaderBar(QuorHeaderBarOptions options = {}, QWidget* parent = nullptr);

    // The row the header's own content goes in.
    [[nodiscard]] QHBoxLayout* contentLayout() const { return contentLayout_; }
    void setTitlebarPreferences(const QuorTitlebarPreferences& preferences);
    [[nodiscard]] const QuorTitlebarPreferences& titlebarPreferences() const { return preferences_; }
    // The language of the buttons' accessible names.
    void setLanguage(QuorLanguage language);
    [[nodiscard]] const QuorUnifiedTitlebarMetrics& metrics() const { return metrics_; }
    [[nodiscard]] QuorWindowControlButton* windowButton(QuorWindowButton button) const;

  signals:
    // Sent only when a value changed.
    void metricsChanged(const tavigo::QuorUnifiedTitlebarMetrics& metrics);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void relayout();
    void press(QuorWindowButton button);
    void zoom();
    void showGlyphs(bool isShown);

    QuorHeaderBarOptions options_;
    QuorTitlebarPreferences preferences_;
    QuorUnifiedTitlebarMetrics metrics_;
    std::array<QuorWindowControlButton*, 3> buttons_{};
    QHBoxLayout* contentLayout_;
    QWidget* watchedWindow_{};
    std::optional<QPointF> dragStart_;
};

}  // namespace tavigo
