#include "ui/history/WakeHistoryChart.h"

#include <QHelpEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>
#include <algorithm>

#include "kit/design/QuorGlassTokens.h"
#include "kit/design/QuorTypography.h"
#include "ui/history/WakeHistoryBarMetrics.h"

namespace tavigo {
namespace {

// The room between neighbouring bars, and the strip under the bars that holds the day labels.
constexpr double barGap = 8;
constexpr double labelGap = 6;
constexpr double labelHeight =
    WakeHistoryBarMetrics::chartHeight - WakeHistoryBarMetrics::maxBarHeight - labelGap;

}  // namespace

WakeHistoryChart::WakeHistoryChart(QWidget* parent) : QWidget(parent) {
    setFixedHeight(static_cast<int>(WakeHistoryBarMetrics::chartHeight));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void WakeHistoryChart::setBars(std::vector<WakeHistoryBarUIState> bars) {
    if (bars == bars_) {
        return;
    }
    bars_ = std::move(bars);
    update();
}

QSize WakeHistoryChart::sizeHint() const {
    return {420, static_cast<int>(WakeHistoryBarMetrics::chartHeight)};
}

double WakeHistoryChart::columnWidth() const {
    return bars_.empty() ? 0 : width() / static_cast<double>(bars_.size());
}

std::optional<std::size_t> WakeHistoryChart::columnAt(const QPoint& position) const {
    if (bars_.empty() || !rect().contains(position)) {
        return std::nullopt;
    }
    const auto column = static_cast<std::size_t>(position.x() / columnWidth());
    return std::min(column, bars_.size() - 1);
}

QRectF WakeHistoryChart::barRect(std::size_t column) const {
    const double share = columnWidth();
    const double barWidth = std::max(share - barGap, 2.0);
    const double height = bars_[column].height;
    return {share * static_cast<double>(column) + (share - barWidth) / 2,
            WakeHistoryBarMetrics::maxBarHeight - height, barWidth, height};
}

bool WakeHistoryChart::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip) {
        return QWidget::event(event);
    }
    const auto* help = static_cast<QHelpEvent*>(event);
    if (const std::optional<std::size_t> column = columnAt(help->pos())) {
        const double share = columnWidth();
        const QRect area(static_cast<int>(share * static_cast<double>(*column)), 0, static_cast<int>(share),
                         height());
        QToolTip::showText(help->globalPos(), bars_[*column].toolTip, this, area);
    } else {
        QToolTip::hideText();
        event->ignore();
    }
    return true;
}

void WakeHistoryChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(quorFont(10, QFont::Medium));
    const double share = columnWidth();
    for (std::size_t column = 0; column < bars_.size(); ++column) {
        const WakeHistoryBarUIState& bar = bars_[column];
        const QRectF area = barRect(column);
        QLinearGradient fill(area.topLeft(), area.bottomLeft());
        fill.setColorAt(0, bar.fillTop);
        fill.setColorAt(1, bar.fillBottom);
        QPainterPath path;
        path.addRoundedRect(area, WakeHistoryBarMetrics::cornerRadius, WakeHistoryBarMetrics::cornerRadius);
        painter.fillPath(path, fill);
        painter.setPen(quorGlassTokens().textMuted);
        painter.drawText(QRectF(share * static_cast<double>(column),
                                WakeHistoryBarMetrics::chartHeight - labelHeight, share, labelHeight),
                         Qt::AlignCenter, bar.dayLabel);
    }
}

}  // namespace tavigo
