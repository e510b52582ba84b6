#include "kit/design/QuorToastBanner.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

#include "kit/design/QuorColor.h"
#include "kit/design/QuorGlassTokens.h"
#include "kit/design/QuorTypography.h"

namespace tavigo {

namespace {

constexpr int horizontalPadding = 16;
constexpr int verticalPadding = 10;
constexpr int symbolSize = 16;
constexpr int symbolSpacing = 8;
// Callout type: 12 points, medium.
constexpr double messagePoints = 12;

}  // namespace

QuorToastLook quorToastLook(bool isError) {
    const QuorGlassTokens& tokens = quorGlassTokens();
    if (isError) {
        return {QStringLiteral("exclamationmark.triangle.fill"), tokens.warning};
    }
    return {QStringLiteral("checkmark.circle.fill"), tokens.success};
}

QuorToastBanner::QuorToastBanner(QWidget* parent)
    : QWidget(parent),
      symbolView_(new QuorSymbolView(quorToastLook(false).symbol, quorToastLook(false).symbolColor,
                                     symbolSize, this)),
      messageLabel_(new QLabel(this)) {
    symbolView_->setObjectName(QStringLiteral("toastSymbol"));
    messageLabel_->setObjectName(QStringLiteral("toastMessage"));
    messageLabel_->setFont(quorFont(messagePoints, QFont::Medium));
    QPalette colors = messageLabel_->palette();
    colors.setColor(QPalette::WindowText, Qt::white);
    messageLabel_->setPalette(colors);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(horizontalPadding, verticalPadding, horizontalPadding, verticalPadding);
    row->setSpacing(symbolSpacing);
    row->addWidget(symbolView_);
    row->addWidget(messageLabel_, 1);

    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setColor(quorBlack(0.35));
    shadow->setBlurRadius(18);
    shadow->setOffset(0, 4);
    setGraphicsEffect(shadow);
}

void QuorToastBanner::setMessage(const QString& message, bool isError) {
    messageLabel_->setText(message);
    isError_ = isError;
    const QuorToastLook look = quorToastLook(isError);
    symbolView_->setSymbol(look.symbol, look.symbolColor);
}

void QuorToastBanner::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF capsule = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    path.addRoundedRect(capsule, capsule.height() / 2, capsule.height() / 2);
    painter.fillPath(path, quorBlack(0.84));
    painter.setPen(QPen(quorGlassTokens().borderSubtle, 1));
    painter.drawPath(path);
}

}  // namespace tavigo
