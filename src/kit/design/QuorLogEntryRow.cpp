#include "kit/design/QuorLogEntryRow.h"

#include <QHBoxLayout>

#include "kit/design/QuorGlassTokens.h"
#include "kit/design/QuorTextLabel.h"
#include "kit/design/QuorTypography.h"

namespace tavigo {
namespace {

QLabel* columnLabel(const QString& text, const QFont& font, const QColor& color, int width) {
    QLabel* label = quorTextLabel(text, font, color);
    if (width > 0) {
        label->setFixedWidth(width);
    }
    return label;
}

QColor withOpacity(QColor color, double opacity) {
    color.setAlphaF(static_cast<float>(color.alphaF() * opacity));
    return color;
}

}  // namespace

QString QuorLogEntryRow::clockTime(const QString& timestamp) {
    const qsizetype separator = timestamp.indexOf(QLatin1Char('T'));
    return (separator < 0 ? timestamp : timestamp.mid(separator + 1)).left(8);
}

QColor QuorLogEntryRow::levelColor(QuorLogLevel level) {
    const QuorGlassTokens& tokens = quorGlassTokens();
    switch (level) {
        case QuorLogLevel::debug:
            return tokens.textMuted;
        case QuorLogLevel::info:
            return tokens.success;
        case QuorLogLevel::warn:
            return tokens.warning;
        case QuorLogLevel::error:
            return tokens.danger;
    }
    return tokens.textMuted;
}

QuorLogEntryRow::QuorLogEntryRow(const QuorLogEntry& entry, QuorProductPalette palette, QWidget* parent)
    : QWidget(parent),
      time_(columnLabel(clockTime(entry.timestamp), quorMonospacedFont(10), quorGlassTokens().textMuted, 66)),
      level_(columnLabel(quorLogLevelLabel(entry.level), quorFont(9.5, QFont::Bold), levelColor(entry.level),
                         42)),
      category_(columnLabel(QStringLiteral("[%1]").arg(entry.category), quorMonospacedFont(10),
                            withOpacity(quorAccentColor(palette), 0.9), 82)),
      message_(columnLabel(entry.message, quorFont(11), quorGlassTokens().textPrimary, 0)) {
    category_->setToolTip(entry.category);
    message_->setWordWrap(true);
    message_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 2, 0, 2);
    layout->setSpacing(6);
    for (QLabel* label : {time_, level_, category_}) {
        layout->addWidget(label);
    }
    layout->addWidget(message_, 1);
}

}  // namespace tavigo
