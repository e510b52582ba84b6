#include <gtest/gtest.h>

#include "XvfbDisplay.h"
#include "kit/system/QuorPermissionCenter.h"

namespace tavigo {
namespace {

using testing::XvfbDisplay;

TEST(QuorPermissionCenterOnX11, AccessibilityFollowsTheXtestExtension) {
    const XvfbDisplay withXtest;
    ASSERT_TRUE(withXtest.isRunning()) << withXtest.failure().toStdString();
    EXPECT_TRUE(QuorPermissionCenter({withXtest.name(), false, {}}).isAccessibilityGranted(false));
    EXPECT_FALSE(QuorPermissionCenter({withXtest.name(), true, {}}).isAccessibilityGranted(false))
        << "synthetic input on XWayland does not reach Wayland clients";

    const XvfbDisplay withoutXtest({"-extension", "XTEST"});
    ASSERT_TRUE(withoutXtest.isRunning()) << withoutXtest.failure().toStdString();
    EXPECT_FALSE(QuorPermissionCenter({withoutXtest.name(), false, {}}).isAccessibilityGranted(true));
}

}  // namespace
}  // namespace tavigo
