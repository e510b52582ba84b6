#include <gtest/gtest.h>

#include <QWidget>

#include "WidgetApplication.h"
#include "kit/design/QuorTextLabel.h"
#include "kit/design/QuorTypography.h"

namespace tavigo {
namespace {

Qt::Alignment horizontal(const QLabel& label) {
    return label.alignment() & (Qt::AlignHorizontal_Mask | Qt::AlignAbsolute);
}

// A countdown has no direction of its own; in a right-to-left window it must start at the right edge
// like the texts around it, and come back to the left when the language does.
TEST(QuorLeadingLabelTest, ATextLabelStartsAtTheLeadingEdgeOfItsWindowsDirection) {
    testing::widgetApplication();
    QWidget window;
    QLabel* countdown = quorTextLabel(QStringLiteral("44:40"), quorFont(12), Qt::white, &window);
    QLabel* centred = quorTextLabel(QStringLiteral("0 KB/s"), quorFont(12), Qt::white, &window);
    centred->setAlignment(Qt::AlignCenter);
    EXPECT_EQ(horizontal(*countdown), Qt::AlignAbsolute | Qt::AlignLeft);

    window.setLayoutDirection(Qt::RightToLeft);
    EXPECT_EQ(horizontal(*countdown), Qt::AlignAbsolute | Qt::AlignRight);
    EXPECT_EQ(countdown->alignment() & Qt::AlignVertical_Mask, Qt::AlignTop);
    EXPECT_EQ(centred->alignment(), Qt::AlignCenter);

    window.setLayoutDirection(Qt::LeftToRight);
    EXPECT_EQ(horizontal(*countdown), Qt::AlignAbsolute | Qt::AlignLeft);
}

}  // namespace
}  // namespace tavigo
