#include "kit/design/QuorGlassCard.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "kit/design/QuorGlassTokens.h"

namespace tavigo {

QuorGlassCard::QuorGlassCard(double padding, double cornerRadius, QWidget* parent)
    : QWidget(parent), cornerRadius_(cornerRadius), layout_(new QVBoxLayout(this)) {
    const int margin = static_cast<int>(std::lround(padding));
    layout_->setContentsMargins(margin, margin, margin, margin);
}

void QuorGlassCard::paintEvent(QPaintEvent*) {
    const QuorGlassTokens& tokens = quorGlassTokens();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius_, cornerRadius_);
    painter.fillPath(path, tokens.surface1);
    painter.setPen(QPen(tokens.borderSubtle, 1));
    painter.drawPath(path);
}

}  // namespace tavigo
