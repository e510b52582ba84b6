#include <gtest/gtest.h>

#include <memory>

#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "WidgetApplication.h"
#include "kit/design/QuorButton.h"
#include "kit/design/QuorClearScrollArea.h"
#include "kit/design/QuorColor.h"
#include "kit/design/QuorGlassTokens.h"
#include "kit/design/QuorSwitch.h"
#include "kit/design/QuorToastBanner.h"

namespace tavigo {
namespace {

class QuorControlsTest : public ::testing::Test {
  protected:
    void SetUp() override { testing::widgetApplication(); }
};

TEST_F(QuorControlsTest, GlassButtonLooksByActiveState) {
    const QuorGlassTokens& tokens = quorGlassTokens();
    const QuorButtonLook idle = quorGlassButtonLook(false);
    const QuorButtonLook active = quorGlassButtonLook(true);
    EXPECT_EQ(idle.fill, tokens.surface2);
    EXPECT_EQ(idle.stroke, tokens.borderSubtle);
    EXPECT_EQ(active.fill, tokens.surface3);
    EXPECT_EQ(active.stroke, tokens.borderStrong);
    for (const QuorButtonLook& look : {idle, active}) {
        EXPECT_EQ(look.fontPoints, 12.5);
        EXPECT_EQ(look.fontWeight, QFont::Medium);
        EXPECT_EQ(look.text, tokens.textPrimary);
        EXPECT_EQ(look.horizontalPadding, 11);
        EXPECT_EQ(look.verticalPadding, 6);
        EXPECT_EQ(look.cornerRadius, 8);
        EXPECT_EQ(look.scale, 1.0);
    }
}

TEST_F(QuorControlsTest, PrimaryButtonDimsAndShrinksWhilePressed) {
    const QuorButtonLook released = quorPrimaryButtonLook(0);
    const QuorButtonLook pressed = quorPrimaryButtonLook(1);
    EXPECT_EQ(released.fill, quorWhite(0.96));
    EXPECT_EQ(pressed.fill, quorWhite(0.82));
    EXPECT_EQ(released.scale, 1.0);
    EXPECT_DOUBLE_EQ(pressed.scale, 0.98);
    EXPECT_DOUBLE_EQ(quorPrimaryButtonLook(0.5).scale, 0.99);
    EXPECT_EQ(quorPrimaryButtonLook(7), pressed);
    EXPECT_EQ(released.text, quorBlack(0.9));
    EXPECT_EQ(released.fontWeight, QFont::DemiBold);
    EXPECT_EQ(released.fontPoints, 13);
    EXPECT_EQ(released.horizontalPadding, 14);
    EXPECT_EQ(released.verticalPadding, 7);
    EXPECT_EQ(released.cornerRadius, 9);
    EXPECT_FALSE(released.stroke);
}

TEST_F(QuorControlsTest, ButtonIsSizedByTextSymbolAndPaddingAndClicks) {
    QuorButton button(QuorButtonKind::glass, QStringLiteral("Sleep Display"));
    const QSize bare = button.sizeHint();
    EXPECT_GE(bare.width(), QFontMetrics(button.font()).horizontalAdvance(button.text()) + 22);
    EXPECT_GE(bare.height(), QFontMetrics(button.font()).height() + 12);
    button.setSymbol(QStringLiteral("moon.stars.fill"));
    EXPECT_GT(button.sizeHint().width(), bare.width() + 13);

    button.resize(button.sizeHint());
    button.show();
    QSignalSpy clicks(&button, &QAbstractButton::clicked);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);
    button.setEnabled(false);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);
}

TEST_F(QuorControlsTest, ToastShowsTheMessageWithItsKindsSymbol) {
    const QuorGlassTokens& tokens = quorGlassTokens();
    EXPECT_EQ(quorToastLook(true),
              (QuorToastLook{QStringLiteral("exclamationmark.triangle.fill"), tokens.warning}));
    EXPECT_EQ(quorToastLook(false), (QuorToastLook{QStringLiteral("checkmark.circle.fill"), tokens.success}));

    QuorToastBanner toast;
    toast.setMessage(QStringLiteral("Could not put display to sleep immediately"), true);
    auto* symbol = toast.findChild<QuorSymbolView*>(QStringLiteral("toastSymbol"));
    auto* message = toast.findChild<QLabel*>(QStringLiteral("toastMessage"));
    ASSERT_NE(symbol, nullptr);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->text(), QStringLiteral("Could not put display to sleep immediately"));
    EXPECT_EQ(symbol->symbol(), QStringLiteral("exclamationmark.triangle.fill"));
    EXPECT_EQ(symbol->color(), tokens.warning);
    EXPECT_TRUE(toast.isError());

    toast.setMessage(QStringLiteral("Keep-awake started"), false);
    EXPECT_EQ(message->text(), QStringLiteral("Keep-awake started"));
    EXPECT_EQ(symbol->symbol(), QStringLiteral("checkmark.circle.fill"));
    EXPECT_EQ(symbol->color(), tokens.success);
    EXPECT_EQ(message->font().pixelSize(), 12);
    EXPECT_EQ(message->font().weight(), QFont::Medium);
}

TEST_F(QuorControlsTest, SwitchLookFollowsPositionAndEnablement) {
    const QColor accent = quorColor(0xFFA95C);
    const QuorSwitchLook off = quorSwitchLook(0, true, accent);
    const QuorSwitchLook on = quorSwitchLook(1, true, accent);
    EXPECT_EQ(off.track, quorGlassTokens().surface3);
    EXPECT_EQ(on.track.rgba(), accent.rgba());
    EXPECT_EQ(off.knobPosition, 0);
    EXPECT_EQ(on.knobPosition, 1);
    EXPECT_EQ(quorSwitchLook(1.4, true, accent).knobPosition, 1);
    EXPECT_EQ(on.opacity, 1.0);
    EXPECT_LT(quorSwitchLook(1, false, accent).opacity, 1.0);
}

TEST_F(QuorControlsTest, SwitchTogglesByClickAndSpaceButNotWhenDisabled) {
    QuorSwitch control(quorColor(0xFFA95C));
    control.resize(control.sizeHint());
    control.show();
    QSignalSpy toggles(&control, &QAbstractButton::toggled);

    QTest::mouseClick(&control, Qt::LeftButton);
    EXPECT_TRUE(control.isChecked());
    control.setFocus();
    QTest::keyClick(&control, Qt::Key_Space);
    EXPECT_FALSE(control.isChecked());
    EXPECT_EQ(toggles.count(), 2);

    control.setEnabled(false);
    QTest::mouseClick(&control, Qt::LeftButton);
    QTest::keyClick(&control, Qt::Key_Space);
    EXPECT_FALSE(control.isChecked());
    EXPECT_EQ(toggles.count(), 2);

    control.setEnabled(true);
    control.setCheckedImmediately(true);
    EXPECT_TRUE(control.isChecked());
    EXPECT_EQ(control.look().knobPosition, 1);
}

// The style's own bar is about 15 pixels of outlines that show white over the glass; the kit's is a
// 6-pixel handle in the glass tone.
TEST_F(QuorControlsTest, ClearScrollAreaScrollsWithASlimGlassBar) {
    auto* content = new QWidget;
    content->setMinimumHeight(600);
    std::unique_ptr<QScrollArea> scroll(quorClearScrollArea(content));
    scroll->resize(300, 200);
    scroll->show();
    QCoreApplication::processEvents();
    QScrollBar* bar = scroll->verticalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->width(), 6);
    const QImage drawn = bar->grab().toImage();
    EXPECT_EQ(drawn.pixelColor(drawn.width() / 2, 10).rgb(), quorGlassTokens().surface3.rgb());
}

}  // namespace
}  // namespace tavigo
