#include "kit/design/QuorSegmentedControl.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "kit/design/QuorGlassTokens.h"
#include "kit/design/QuorTypography.h"

namespace tavigo {
namespace {

constexpr double fontPoints = 11.5;
constexpr int inset = 2;
constexpr double cornerRadius = 7;

}  // namespace

QuorSegmentedControl::QuorSegmentedControl(QStringList labels, QWidget* parent)
    : QWidget(parent), labels_(std::move(labels)) {
    setFont(quorFont(fontPoints, QFont::Medium));
    setCursor(Qt::PointingHandCursor);
}

void QuorSegmentedControl::setLabels(QStringList labels) {
    labels_ = std::move(labels);
    updateGeometry();
    update();
}

void QuorSegmentedControl::setSelectedIndex(int index) {
    if (index != selectedIndex_ && index >= 0 && index < labels_.size()) {
        selectedIndex_ = index;
        update();
    }
}

QRect QuorSegmentedControl::segmentRect(int index) const {
    const QRect inner = rect().adjusted(inset, inset, -inset, -inset);
    const int count = std::max<int>(1, static_cast<int>(labels_.size()));
    const int left = inner.left() + inner.width() * index / count;
    const int right = inner.left() + inner.width() * (index + 1) / count;
    return {left, inner.top(), right - left, inner.height()};
}

int QuorSegmentedControl::segmentAt(const QPoint& point) const {
    for (int index = 0; index < labels_.size(); ++index) {
        if (segmentRect(index).contains(point)) {
            return index;
        }
    }
    return -1;
}

QSize QuorSegmentedControl::sizeHint() const {
    int widest = 0;
    for (const QString& label : labels_) {
        widest = std::max(widest, fontMetrics().horizontalAdvance(label));
    }
    return {static_cast<int>(labels_.size()) * (widest + 16) + 2 * inset, fontMetrics().height() + 10};
}

void QuorSegmentedControl::paintEvent(QPaintEvent*) {
    const QuorGlassTokens& tokens = quorGlassTokens();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath track;
    track.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius, cornerRadius);
    painter.fillPath(track, tokens.surface2);
    painter.strokePath(track, QPen(tokens.borderSubtle, 1));
    for (int index = 0; index < labels_.size(); ++index) {
        const QRect segment = segmentRect(index);
        const bool isSelected = index == selectedIndex_;
        if (isSelected) {
            QPainterPath thumb;
            thumb.addRoundedRect(QRectF(segment), cornerRadius - inset, cornerRadius - inset);
            painter.fillPath(thumb, tokens.surface3);
            painter.strokePath(thumb, QPen(tokens.borderStrong, 1));
        }
        painter.setPen(isSelected ? tokens.textPrimary : tokens.textSecondary);
        painter.drawText(segment, Qt::AlignCenter, labels_.at(index));
    }
}

void QuorSegmentedControl::mouseReleaseEvent(QMouseEvent* event) {
    const int index = segmentAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && index >= 0) {
        setSelectedIndex(index);
        emit selected(index);
    }
}

}  // namespace tavigo
