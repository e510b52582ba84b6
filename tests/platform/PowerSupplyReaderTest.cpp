#include <gtest/gtest.h>

#include "platform/environment/PowerSupplyReader.h"

namespace tavigo {
namespace {

TEST(PlausibleBatteryTemperature, KeepsOnlyValuesStrictlyBetween0And95) {
    EXPECT_EQ(plausibleBatteryTemperature(312), 31.2);
    EXPECT_EQ(plausibleBatteryTemperature(949), 94.9);
    EXPECT_EQ(plausibleBatteryTemperature(950), std::nullopt);
    EXPECT_EQ(plausibleBatteryTemperature(0), std::nullopt);
    EXPECT_EQ(plausibleBatteryTemperature(-50), std::nullopt);
    EXPECT_EQ(plausibleBatteryTemperature(2982), std::nullopt) << "a driver reporting tenths of a kelvin";
}

}  // namespace
}  // namespace tavigo
