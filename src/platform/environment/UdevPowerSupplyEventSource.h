#pragma once

#include "platform/environment/PowerSupplyEventSource.h"

struct udev;
struct udev_monitor;

namespace tavigo {

// Power supply events from udev: a monitor on udev's netlink group filtered to the "power_supply"
// subsystem, and the current supplies from a udev enumeration. When the monitor cannot be created
// (no netlink in a sandbox), the descriptor is -1 and no event ever comes.
class UdevPowerSupplyEventSource final : public PowerSupplyEventSource {
  public:
    UdevPowerSupplyEventSource();
    ~UdevPowerSupplyEventSource() override;
    UdevPowerSupplyEventSource(const UdevPowerSupplyEventSource&) = delete;
    UdevPowerSupplyEventSource& operator=(const UdevPowerSupplyEventSource&) = delete;

    [[nodiscard]] int fileDescriptor() const override;
    [[nodiscard]] std::vector<PowerSupplyEvent> currentSupplies() override;
    [[nodiscard]] std::vector<PowerSupplyEvent> takeEvents() override;

  private:
    udev* udev_{};
    udev_monitor* monitor_{};
};

}  // namespace tavigo
