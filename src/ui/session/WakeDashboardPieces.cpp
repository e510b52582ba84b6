#include "ui/session/WakeDashboardPieces.h"

#include <QHBoxLayout>

#include "kit/design/QuorGlassTokens.h"
#include "kit/design/QuorProductPalette.h"
#include "kit/design/QuorSymbolView.h"
#include "kit/design/QuorTextLabel.h"
#include "kit/design/QuorTypography.h"

namespace tavigo {

QString wakeCssColor(const QColor& color) {
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(color.alphaF());
}

QWidget* wakeCardHeading(const QString& symbol, const QString& title) {
    auto* heading = new QWidget;
    auto* layout = new QHBoxLayout(heading);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(new QuorSymbolView(symbol, quorAccentColor(QuorProductPalette::deepAmber), 16));
    layout->addWidget(quorTextLabel(title, quorFont(14, QFont::DemiBold), quorGlassTokens().textPrimary), 1);
    return heading;
}

QLabel* wakeCapsule(const QString& text, const QFont& font, const QColor& textColor, const QColor& fill,
                    const QColor& stroke) {
    auto* capsule = new QLabel(text);
    capsule->setFont(font);
    const int radius = (capsule->fontMetrics().height() + 6) / 2;
    capsule->setStyleSheet(QStringLiteral("QLabel { color: %1; background: %2; border: 1px solid %3; "
                                          "border-radius: %4px; padding: 2px 8px; }")
                               .arg(wakeCssColor(textColor), wakeCssColor(fill), wakeCssColor(stroke))
                               .arg(radius));
    return capsule;
}

void wakeReplaceWidgets(QLayout& layout, const std::vector<QWidget*>& widgets) {
    while (QLayoutItem* item = layout.takeAt(0)) {
        if (QWidget* old = item->widget()) {
            old->hide();
            old->deleteLater();
        }
        delete item;
    }
    for (QWidget* widget : widgets) {
        layout.addWidget(widget);
    }
    if (auto* row = qobject_cast<QBoxLayout*>(&layout)) {
        row->addStretch();
    }
}

}  // namespace tavigo
