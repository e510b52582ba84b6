#include "ui/inspector/WakeInspectorVolumeRowView.h"

#include <QHBoxLayout>
#include <QMouseEvent>

#include "kit/design/QuorGlassTokens.h"
#include "kit/design/QuorProductPalette.h"
#include "kit/design/QuorSymbolView.h"
#include "kit/design/QuorTextLabel.h"
#include "kit/design/QuorTypography.h"

namespace tavigo {

WakeInspectorVolumeRowView::WakeInspectorVolumeRowView(const WakeInspectorVolumeRow& row, QWidget* parent)
    : QWidget(parent) {
    const QuorGlassTokens& tokens = quorGlassTokens();
    setObjectName(row.path);
    setCursor(Qt::PointingHandCursor);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 2, 0, 2);
    layout->setSpacing(8);
    const QColor markColor =
        row.isSelected ? quorAccentColor(QuorProductPalette::deepAmber) : tokens.textMuted;
    layout->addWidget(new QuorSymbolView(row.symbol, markColor, 14));
    layout->addWidget(quorTextLabel(row.name, quorFont(12.5, QFont::Medium), tokens.textPrimary));
    layout->addWidget(quorTextLabel(row.path, quorMonospacedFont(11), tokens.textMuted), 1);
}

void WakeInspectorVolumeRowView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
}

}  // namespace tavigo
