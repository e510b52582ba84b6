#include "kit/design/QuorDivider.h"

#include "kit/design/QuorGlassTokens.h"

namespace tavigo {

QWidget* quorDivider(QWidget* parent) {
    auto* line = new QWidget(parent);
    line->setFixedHeight(1);
    line->setAutoFillBackground(true);
    QPalette colors = line->palette();
    colors.setColor(QPalette::Window, quorGlassTokens().borderSubtle);
    line->setPalette(colors);
    return line;
}

}  // namespace tavigo
