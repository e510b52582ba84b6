#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <array>

#include "XcbTestClient.h"
#include "XvfbDisplay.h"
#include "platform/x11/SystemTrayColors.h"

namespace tavigo {
namespace {

using testing::XcbTestClient;
using testing::XvfbDisplay;

// Plays the XEmbed tray manager's part: a window that owns the tray selection of screen 0 and may
// publish the colours it wants its icons drawn in.
class TrayManagerStandIn {
  public:
    explicit TrayManagerStandIn(const QString& displayName) : client_(displayName) {
        window_ = xcb_generate_id(client_.connection());
        xcb_create_window(client_.connection(), XCB_COPY_FROM_PARENT, window_, client_.root(), 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
    }

    [[nodiscard]] bool isConnected() const { return client_.isConnected(); }

    void ownSelection() {
        xcb_set_selection_owner(client_.connection(), window_, client_.atom("_NET_SYSTEM_TRAY_S0"),
                                XCB_CURRENT_TIME);
        client_.sync();
    }

    void publishColors(const std::array<uint32_t, 12>& colors) {
        xcb_change_property(client_.connection(), XCB_PROP_MODE_REPLACE, window_,
                            client_.atom("_NET_SYSTEM_TRAY_COLORS"), XCB_ATOM_CARDINAL, 32, colors.size(),
                            colors.data());
        client_.sync();
    }

  private:
    XcbTestClient client_;
    xcb_window_t window_{};
};

// normal, error, warning, success
constexpr std::array<uint32_t, 12> kColors{0xEEEE, 0xDDDD, 0xCCCC, 0xFFFF, 0,      0,
                                           0xFFFF, 0x8000, 0,      0,      0xFFFF, 0};

class SystemTrayColorsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(display.isRunning()) << display.failure().toStdString();
        ASSERT_TRUE(manager.isConnected());
    }

    XvfbDisplay display;
    TrayManagerStandIn manager{display.name()};
};

TEST_F(SystemTrayColorsTest, TheNormalColourOfTheSelectionOwnersPublishedColours) {
    manager.ownSelection();
    manager.publishColors(kColors);
    EXPECT_EQ(readSystemTrayForeground(display.name()), (SystemTrayRgb{0xEEEE, 0xDDDD, 0xCCCC}));
}

TEST_F(SystemTrayColorsTest, AbsentWithoutATrayManagerOrItsColours) {
    EXPECT_EQ(readSystemTrayForeground(display.name()), std::nullopt) << "no tray manager";
    manager.ownSelection();
    EXPECT_EQ(readSystemTrayForeground(display.name()), std::nullopt) << "a tray manager without colours";
    EXPECT_EQ(readSystemTrayForeground(QString()), std::nullopt) << "no display";
}

}  // namespace
}  // namespace tavigo
