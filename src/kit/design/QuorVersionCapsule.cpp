#include "kit/design/QuorVersionCapsule.h"

#include <QPainter>
#include <QPainterPath>

#include "kit/design/QuorGlassTokens.h"
#include "kit/design/QuorTypography.h"

namespace tavigo {
namespace {

constexpr int horizontalPadding = 9;
constexpr int verticalPadding = 3;

}  // namespace

QuorVersionCapsule::QuorVersionCapsule(QString text, QWidget* parent)
    : QWidget(parent), text_(std::move(text)) {
    setFont(quorMonospacedFont(11, QFont::DemiBold));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize QuorVersionCapsule::sizeHint() const {
    return {fontMetrics().horizontalAdvance(text_) + 2 * horizontalPadding,
            fontMetrics().height() + 2 * verticalPadding};
}

void QuorVersionCapsule::paintEvent(QPaintEvent*) {
    const QuorGlassTokens& tokens = quorGlassTokens();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath capsule;
    capsule.addRoundedRect(area, area.height() / 2, area.height() / 2);
    painter.fillPath(capsule, tokens.surface2);
    painter.strokePath(capsule, QPen(tokens.borderSubtle, 1));
    painter.setPen(tokens.textPrimary);
    painter.drawText(rect(), Qt::AlignCenter, text_);
}

}  // namespace tavigo
