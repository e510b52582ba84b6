#include "ui/triggers/FlowConditionChips.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include "kit/design/QuorGlassTokens.h"
#include "kit/design/QuorSymbolView.h"
#include "kit/design/QuorTextLabel.h"
#include "kit/design/QuorTypography.h"
#include "ui/triggers/WrappingFlowLayout.h"

namespace tavigo {
namespace {

// One condition: its symbol and text on a glass capsule.
class ConditionChip : public QWidget {
  public:
    ConditionChip(const TriggerConditionChip& chip, const QColor& accent) {
        setObjectName(QStringLiteral("conditionChip"));
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(8, 4, 10, 4);
        layout->setSpacing(5);
        layout->addWidget(new QuorSymbolView(chip.symbol, accent, 12));
        label_ = quorTextLabel(chip.text, quorFont(11, QFont::Medium), quorGlassTokens().textPrimary);
        layout->addWidget(label_);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }

    [[nodiscard]] QString text() const { return label_->text(); }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF shape = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        QPainterPath path;
        path.addRoundedRect(shape, shape.height() / 2, shape.height() / 2);
        painter.fillPath(path, quorGlassTokens().surface2);
        painter.setPen(QPen(quorGlassTokens().borderSubtle, 1));
        painter.drawPath(path);
    }

  private:
    QLabel* label_;
};

}  // namespace

FlowConditionChips::FlowConditionChips(const std::vector<TriggerConditionChip>& chips, const QColor& accent,
                                       QWidget* parent)
    : QWidget(parent), layout_(new WrappingFlowLayout(6, 6, this)) {
    for (const TriggerConditionChip& chip : chips) {
        layout_->addWidget(new ConditionChip(chip, accent));
    }
}

QStringList FlowConditionChips::texts() const {
    QStringList texts;
    for (int index = 0; index < layout_->count(); ++index) {
        texts << static_cast<const ConditionChip*>(layout_->itemAt(index)->widget())->text();
    }
    return texts;
}

}  // namespace tavigo
