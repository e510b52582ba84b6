#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "WidgetApplication.h"
#include "kit/design/QuorTitlebarMetrics.h"
#include "kit/design/QuorTitlebarPreferences.h"
#include "kit/design/QuorUnifiedHeaderBar.h"
#include "kit/design/QuorUnifiedTitlebar.h"
#include "kit/design/QuorWindowEdgeResizer.h"

namespace tavigo {
namespace {

using enum QuorWindowButton;
using Buttons = std::vector<QuorWindowButton>;

TEST(QuorWindowButtonLayoutTest, ReadsGnomeButtonLayouts) {
    struct Case {
        const char* text;
        Buttons leading;
        Buttons trailing;
    };
    const Case cases[] = {
        {"appmenu:close", {}, {close}},
        {":minimize,maximize,close", {}, {minimize, zoom, close}},
        {"close,minimize,maximize:", {close, minimize, zoom}, {}},
        {"close:appmenu", {close}, {}},
        {"icon:minimize,spacer,maximize,close", {}, {minimize, zoom, close}},
        {" close , maximize : minimize ", {close, zoom}, {minimize}},
        {"close,minimize,maximize", {close, minimize, zoom}, {}},
        {"close:close,minimize", {close}, {minimize}},
        {"menu:maximize:close", {}, {zoom}},
        {"close::minimize", {close}, {}},
        {":", {}, {}},
        {"", {}, {}},
        {"appmenu:shade,stick", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto layout = QuorWindowButtonLayout::fromGnomeButtonLayout(QString::fromLatin1(c.text));
        EXPECT_EQ(layout.leading, c.leading);
        EXPECT_EQ(layout.trailing, c.trailing);
    }
    EXPECT_EQ(QuorWindowButtonLayout::standard(), (QuorWindowButtonLayout{{}, {minimize, zoom, close}}));
}

TEST(QuorWindowButtonLayoutTest, PlacesButtonsFromTheirEdgeAndMirrorsRightToLeft) {
    const QuorWindowButtonLayout layout{{close, minimize}, {zoom}};
    const auto leftToRight = quorWindowButtonFrames(layout, 1000, Qt::LeftToRight);
    ASSERT_EQ(leftToRight.size(), 3u);
    EXPECT_EQ(leftToRight[0], (QuorWindowButtonFrame{close, QRectF(16, 19, 14, 14)}));
    EXPECT_EQ(leftToRight[1], (QuorWindowButtonFrame{minimize, QRectF(36, 19, 14, 14)}));
    EXPECT_EQ(leftToRight[2], (QuorWindowButtonFrame{zoom, QRectF(970, 19, 14, 14)}));

    const auto rightToLeft = quorWindowButtonFrames(layout, 1000, Qt::RightToLeft);
    EXPECT_EQ(rightToLeft[0], (QuorWindowButtonFrame{close, QRectF(970, 19, 14, 14)}));
    EXPECT_EQ(rightToLeft[1], (QuorWindowButtonFrame{minimize, QRectF(950, 19, 14, 14)}));
    EXPECT_EQ(rightToLeft[2], (QuorWindowButtonFrame{zoom, QRectF(16, 19, 14, 14)}));

    // The trailing end's last button sits at the edge.
    const auto standard = quorWindowButtonFrames(QuorWindowButtonLayout::standard(), 1000, Qt::LeftToRight);
    EXPECT_EQ(standard[0].frame.left(), 930);
    EXPECT_EQ(standard[1].frame.left(), 950);
    EXPECT_EQ(standard[2], (QuorWindowButtonFrame{close, QRectF(970, 19, 14, 14)}));
}

TEST(QuorTitlebarMetricsTest, ClearsTheButtonsAtEachEnd) {
    using Metrics = QuorUnifiedTitlebarMetrics;
    const auto measure = [](const QuorWindowButtonLayout& layout, Qt::LayoutDirection direction) {
        return quorMeasureTitlebarMetrics(quorWindowButtonFrames(layout, 1000, direction), 1000, direction,
                                          false, 16, 14);
    };
    const Metrics leading = measure({{close, minimize, zoom}, {}}, Qt::LeftToRight);
    EXPECT_EQ(leading.leadingClearance, 84);  // 16 + 14 + 2 * 20 + 14
    EXPECT_EQ(leading.trailingClearance, 0);
    EXPECT_EQ(leading.trafficLightCenterY, 26);
    EXPECT_EQ(leading.trafficLightBottomY, 33);
    EXPECT_EQ(leading.sidebarTopClearance, 47);
    EXPECT_FALSE(leading.isFullScreen);
    EXPECT_EQ(measure({{close, minimize, zoom}, {}}, Qt::RightToLeft), leading);

    const Metrics trailing = measure(QuorWindowButtonLayout::standard(), Qt::LeftToRight);
    EXPECT_EQ(trailing.leadingClearance, 16);
    EXPECT_EQ(trailing.trailingClearance, 84);
    EXPECT_EQ(measure(QuorWindowButtonLayout::standard(), Qt::RightToLeft), trailing);

    const Metrics split = measure({{close}, {minimize}}, Qt::LeftToRight);
    EXPECT_EQ(split.leadingClearance, 44);
    EXPECT_EQ(split.trailingClearance, 44);
}

TEST(QuorTitlebarMetricsTest, HiddenButtonsFallBackAndFullScreenUsesItsMargin) {
    const auto hidden = quorMeasureTitlebarMetrics({}, 1000, Qt::LeftToRight, false, 16, 14);
    EXPECT_EQ(hidden.leadingClearance, 93);
    EXPECT_EQ(hidden.trafficLightCenterY, 26);
    EXPECT_EQ(hidden.trafficLightBottomY, 23);
    EXPECT_EQ(hidden.sidebarTopClearance, 37);
    const auto empty = quorMeasureTitlebarMetrics({{close, QRectF()}}, 1000, Qt::LeftToRight, false, 16, 14);
    EXPECT_EQ(empty, hidden);

    const auto full = quorMeasureTitlebarMetrics(
        quorWindowButtonFrames(QuorWindowButtonLayout::standard(), 1000, Qt::LeftToRight), 1000,
        Qt::LeftToRight, true, 16, 14);
    EXPECT_EQ(full, (QuorUnifiedTitlebarMetrics{16, 16, 26, 0, 16, true}));
}

TEST(QuorTitlebarPreferencesTest, DoubleClickFollowsGnomesTitleBarAction) {
    using enum QuorTitlebarDoubleClickAction;
    const std::pair<const char*, QuorTitlebarDoubleClickAction> cases[] = {
        {"toggle-maximize", zoom},
        {"toggle-maximize-horizontally", zoom},
        {"lower", zoom},
        {"menu", zoom},
        {"", zoom},
        {"minimize", minimize},
        {"none", none},
        {" none\n", none},
        {"None", zoom},
    };
    for (const auto& [text, action] : cases) {
        EXPECT_EQ(quorTitlebarDoubleClickAction(QString::fromLatin1(text)), action) << text;
    }
}

TEST(QuorWindowEdgeResizerTest, FindsTheEdgesNearThePointer) {
    const QSizeF size(400, 300);
    const std::pair<QPointF, Qt::Edges> cases[] = {
        {{200, 150}, {}},
        {{2, 150}, Qt::LeftEdge},
        {{397, 150}, Qt::RightEdge},
        {{200, 0}, Qt::TopEdge},
        {{200, 299}, Qt::BottomEdge},
        {{3, 3}, Qt::LeftEdge | Qt::TopEdge},
        {{399, 299}, Qt::RightEdge | Qt::BottomEdge},
        {{6, 150}, {}},
        {{-1, 150}, {}},
        {{200, 301}, {}},
    };
    for (const auto& [position, edges] : cases) {
        EXPECT_EQ(quorResizeEdgesAt(position, size, 6), edges) << position.x() << "," << position.y();
    }
    EXPECT_EQ(quorResizeCursor(Qt::LeftEdge | Qt::TopEdge), Qt::SizeFDiagCursor);
    EXPECT_EQ(quorResizeCursor(Qt::RightEdge | Qt::TopEdge), Qt::SizeBDiagCursor);
    EXPECT_EQ(quorResizeCursor(Qt::BottomEdge), Qt::SizeVerCursor);
    EXPECT_EQ(quorResizeCursor(Qt::RightEdge), Qt::SizeHorCursor);
    EXPECT_EQ(quorResizeCursor({}), Qt::ArrowCursor);
}

// A frameless window with the header bar across its top.
class QuorUnifiedHeaderBarTest : public ::testing::Test {
  protected:
    void SetUp() override {
        quorConfigureUnifiedTitlebar(window_);
        auto* column = new QVBoxLayout(&window_);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(header_);
        column->addStretch();
        window_.resize(800, 500);
        window_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
    }

    QPoint emptySpot() const { return {header_->width() / 2, header_->height() / 2}; }

    QApplication& application_ = testing::widgetApplication();
    QWidget window_;
    QuorUnifiedHeaderBar* header_ = new QuorUnifiedHeaderBar();
};

TEST_F(QuorUnifiedHeaderBarTest, ConfiguringIsFramelessAndHappensOnce) {
    quorConfigureUnifiedTitlebar(window_);
    EXPECT_TRUE(window_.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(window_.findChildren<QuorWindowEdgeResizer*>().size(), 1);
}

TEST_F(QuorUnifiedHeaderBarTest, ButtonsFollowTheDesktopsLayout) {
    EXPECT_EQ(header_->height(), 52);
    EXPECT_EQ(header_->windowButton(close)->geometry(), QRect(770, 19, 14, 14));
    EXPECT_EQ(header_->windowButton(zoom)->geometry(), QRect(750, 19, 14, 14));
    EXPECT_EQ(header_->contentLayout()->contentsMargins(), QMargins(16, 8, 84, 8));

    QSignalSpy changes(header_, &QuorUnifiedHeaderBar::metricsChanged);
    QuorTitlebarPreferences preferences;
    preferences.buttonLayout = QuorWindowButtonLayout::fromGnomeButtonLayout(u"close:");
    header_->setTitlebarPreferences(preferences);
    EXPECT_TRUE(header_->windowButton(close)->isVisible());
    EXPECT_FALSE(header_->windowButton(minimize)->isVisible());
    EXPECT_FALSE(header_->windowButton(zoom)->isVisible());
    EXPECT_EQ(header_->windowButton(close)->geometry(), QRect(16, 19, 14, 14));
    EXPECT_EQ(header_->metrics().leadingClearance, 44);
    EXPECT_EQ(header_->contentLayout()->contentsMargins(), QMargins(44, 8, 18, 8));
    EXPECT_EQ(changes.count(), 1);
    header_->setTitlebarPreferences(preferences);
    EXPECT_EQ(changes.count(), 1);

    window_.setLayoutDirection(Qt::RightToLeft);
    EXPECT_EQ(header_->windowButton(close)->geometry(), QRect(770, 19, 14, 14));
    EXPECT_EQ(header_->contentLayout()->contentsMargins(), QMargins(18, 8, 44, 8));
}

TEST_F(QuorUnifiedHeaderBarTest, DoubleClickDoesWhatTheDesktopSays) {
    QuorTitlebarPreferences preferences;
    preferences.doubleClickAction = QuorTitlebarDoubleClickAction::none;
    header_->setTitlebarPreferences(preferences);
    QTest::mouseDClick(header_, Qt::LeftButton, {}, emptySpot());
    EXPECT_FALSE(window_.isMaximized());
    EXPECT_FALSE(window_.isMinimized());

    preferences.doubleClickAction = QuorTitlebarDoubleClickAction::zoom;
    header_->setTitlebarPreferences(preferences);
    QTest::mouseDClick(header_, Qt::LeftButton, {}, emptySpot());
    EXPECT_TRUE(window_.isMaximized());
    QTest::mouseDClick(header_, Qt::LeftButton, {}, emptySpot());
    EXPECT_FALSE(window_.isMaximized());

    preferences.doubleClickAction = QuorTitlebarDoubleClickAction::minimize;
    header_->setTitlebarPreferences(preferences);
    QTest::mouseDClick(header_, Qt::LeftButton, {}, emptySpot());
    EXPECT_TRUE(window_.isMinimized());
}

TEST_F(QuorUnifiedHeaderBarTest, WindowButtonsZoomAndClose) {
    QTest::mouseClick(header_->windowButton(zoom), Qt::LeftButton);
    EXPECT_TRUE(window_.isMaximized());
    QTest::mouseClick(header_->windowButton(zoom), Qt::LeftButton);
    EXPECT_FALSE(window_.isMaximized());
    QTest::mouseClick(header_->windowButton(close), Qt::LeftButton);
    EXPECT_FALSE(window_.isVisible());
}

TEST_F(QuorUnifiedHeaderBarTest, AccessibleNamesFollowTheLanguage) {
    header_->setLanguage(QuorLanguage::tr);
    EXPECT_EQ(header_->windowButton(close)->accessibleName(), QStringLiteral("Pencereyi Kapat"));
    EXPECT_EQ(header_->windowButton(minimize)->accessibleName(), QStringLiteral("Küçült"));
    header_->setLanguage(QuorLanguage::en);
    EXPECT_EQ(header_->windowButton(zoom)->accessibleName(), QStringLiteral("Zoom"));
}

}  // namespace
}  // namespace tavigo
