#include "kit/design/QuorTitlebarMetrics.h"

#include <algorithm>
#include <cmath>

namespace tavigo {

namespace {

constexpr double buttonFrameSize = 14;
constexpr double buttonPitch = 20;
constexpr double buttonEdgeInset = 16;
constexpr double fallbackCenterY = 26;
constexpr double fallbackBottomY = 23;

// The frame `slot` places in from an edge; slot 0 touches the inset.
QRectF frameAt(int slot, bool fromLeft, double windowWidth) {
    const double fromEdge = buttonEdgeInset + slot * buttonPitch;
    const double left = fromLeft ? fromEdge : windowWidth - fromEdge - buttonFrameSize;
    const double top = QuorUnifiedTitlebarMetrics::standardHeight / 2 - buttonFrameSize / 2;
    return {left, top, buttonFrameSize, buttonFrameSize};
}

// How far from the given edge the frame reaches.
double reach(const QRectF& frame, bool fromLeft, double windowWidth) {
    return fromLeft ? frame.right() : windowWidth - frame.left();
}

}  // namespace

std::vector<QuorWindowButtonFrame> quorWindowButtonFrames(const QuorWindowButtonLayout& layout,
                                                          double windowWidth, Qt::LayoutDirection direction) {
    const bool leadingIsLeft = direction != Qt::RightToLeft;
    std::vector<QuorWindowButtonFrame> frames;
    for (std::size_t i = 0; i < layout.leading.size(); ++i) {
        frames.push_back({layout.leading[i], frameAt(static_cast<int>(i), leadingIsLeft, windowWidth)});
    }
    const std::size_t trailingCount = layout.trailing.size();
    for (std::size_t i = 0; i < trailingCount; ++i) {
        const int slot = static_cast<int>(trailingCount - 1 - i);
        frames.push_back({layout.trailing[i], frameAt(slot, !leadingIsLeft, windowWidth)});
    }
    return frames;
}

QuorUnifiedTitlebarMetrics quorMeasureTitlebarMetrics(const std::vector<QuorWindowButtonFrame>& shownFrames,
                                                      double windowWidth, Qt::LayoutDirection direction,
                                                      bool isFullScreen, double fullscreenLeading,
                                                      double gap) {
    using Metrics = QuorUnifiedTitlebarMetrics;
    if (isFullScreen) {
        return {fullscreenLeading, fullscreenLeading, fallbackCenterY, 0, fullscreenLeading, true};
    }
    const bool leadingIsLeft = direction != Qt::RightToLeft;
    double leadingReach = 0;
    double trailingReach = 0;
    double centerY = 0;
    double bottomY = 0;
    for (const QuorWindowButtonFrame& shown : shownFrames) {
        if (shown.frame.isEmpty()) {
            continue;
        }
        const bool isLeft = shown.frame.center().x() < windowWidth / 2;
        if (isLeft == leadingIsLeft) {
            leadingReach = std::max(leadingReach, reach(shown.frame, leadingIsLeft, windowWidth));
        } else {
            trailingReach = std::max(trailingReach, reach(shown.frame, !leadingIsLeft, windowWidth));
        }
        centerY = shown.frame.center().y();
        bottomY = std::max(bottomY, shown.frame.bottom());
    }
    Metrics metrics;
    if (leadingReach > 0) {
        metrics.leadingClearance = std::ceil(leadingReach + gap);
    } else {
        metrics.leadingClearance = trailingReach > 0 ? fullscreenLeading : Metrics::fallbackLeadingClearance;
    }
    metrics.trailingClearance = trailingReach > 0 ? std::ceil(trailingReach + gap) : 0;
    metrics.trafficLightCenterY = centerY > 0 ? centerY : fallbackCenterY;
    metrics.trafficLightBottomY = bottomY > 0 ? bottomY : fallbackBottomY;
    metrics.sidebarTopClearance =
        std::ceil(metrics.trafficLightBottomY + Metrics::sidebarTrafficLightVerticalGap);
    metrics.isFullScreen = false;
    return metrics;
}

}  // namespace tavigo
