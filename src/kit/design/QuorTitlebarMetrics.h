#pragma once

#include <QRectF>
#include <vector>

#include "kit/design/QuorWindowButtonLayout.h"

namespace tavigo {

// Where a header's own content may start and end around the window buttons, and where the buttons
// sit; in points from the window's top and its leading or trailing edge.
struct QuorUnifiedTitlebarMetrics {
    static constexpr double standardHeight = 52;
    static constexpr double fallbackLeadingClearance = 93;
    static constexpr double fullscreenLeadingMargin = 16;
    static constexpr double trafficLightGap = 14;
    static constexpr double sidebarTrafficLightVerticalGap = 14;

    double leadingClearance{fallbackLeadingClearance};
    // 0 when no button sits at the trailing end.
    double trailingClearance{};
    double trafficLightCenterY{26};
    double trafficLightBottomY{23};
    double sidebarTopClearance{37};
    bool isFullScreen{};

    bool operator==(const QuorUnifiedTitlebarMetrics&) const = default;
};

// One window button's frame in window coordinates.
struct QuorWindowButtonFrame {
    QuorWindowButton button{};
    QRectF frame;

    bool operator==(const QuorWindowButtonFrame&) const = default;
};

// The buttons' frames in a window `windowWidth` points wide: 14-point frames 20 points apart, 16
// points in from the edge, centred in the top 52 points; mirrored for a right-to-left layout.
std::vector<QuorWindowButtonFrame> quorWindowButtonFrames(const QuorWindowButtonLayout& layout,
                                                          double windowWidth, Qt::LayoutDirection direction);

// Measures the metrics from the frames of the buttons that are shown (empty frames do not count).
// In full screen, where no buttons show, both ends clear `fullscreenLeading`. Otherwise an end with
// buttons clears the furthest of them plus `gap`, rounded up; an end without buttons clears
// `fullscreenLeading` at the leading end and nothing at the trailing end; with no button shown at
// all the leading end falls back to 93 and the vertical values to 26 and 23.
QuorUnifiedTitlebarMetrics quorMeasureTitlebarMetrics(const std::vector<QuorWindowButtonFrame>& shownFrames,
                                                      double windowWidth, Qt::LayoutDirection direction,
                                                      bool isFullScreen, double fullscreenLeading,
                                                      double gap);

}  // namespace tavigo
