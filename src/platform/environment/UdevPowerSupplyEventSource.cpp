#include "platform/environment/UdevPowerSupplyEventSource.h"

#include <libudev.h>

namespace tavigo {

namespace {

QByteArrayView property(udev_device* device, const char* key) {
    const char* value = udev_device_get_property_value(device, key);
    return value != nullptr ? QByteArrayView(value) : QByteArrayView();
}

PowerSupplyEvent eventOf(udev_device* device, QByteArrayView action) {
    return powerSupplyEventOf(action, QString::fromUtf8(udev_device_get_sysname(device)),
                              property(device, "POWER_SUPPLY_TYPE"), property(device, "POWER_SUPPLY_SCOPE"),
                              property(device, "POWER_SUPPLY_ONLINE"));
}

}  // namespace

UdevPowerSupplyEventSource::UdevPowerSupplyEventSource() : udev_(udev_new()) {
    if (udev_ == nullptr) {
        return;
    }
    monitor_ = udev_monitor_new_from_netlink(udev_, "udev");
    if (monitor_ == nullptr) {
        return;
    }
    if (udev_monitor_filter_add_match_subsystem_devtype(monitor_, "power_supply", nullptr) < 0 ||
        udev_monitor_enable_receiving(monitor_) < 0) {
        monitor_ = udev_monitor_unref(monitor_);
    }
}

UdevPowerSupplyEventSource::~UdevPowerSupplyEventSource() {
    udev_monitor_unref(monitor_);
    udev_unref(udev_);
}

int UdevPowerSupplyEventSource::fileDescriptor() const {
    return monitor_ != nullptr ? udev_monitor_get_fd(monitor_) : -1;
}

std::vector<PowerSupplyEvent> UdevPowerSupplyEventSource::currentSupplies() {
    std::vector<PowerSupplyEvent> supplies;
    udev_enumerate* enumeration = udev_ != nullptr ? udev_enumerate_new(udev_) : nullptr;
    if (enumeration == nullptr) {
        return supplies;
    }
    if (udev_enumerate_add_match_subsystem(enumeration, "power_supply") >= 0 &&
        udev_enumerate_scan_devices(enumeration) >= 0) {
        udev_list_entry* entry = nullptr;
        udev_list_entry_foreach(entry, udev_enumerate_get_list_entry(enumeration)) {
            udev_device* device = udev_device_new_from_syspath(udev_, udev_list_entry_get_name(entry));
            if (device != nullptr) {
                supplies.push_back(eventOf(device, "add"));
                udev_device_unref(device);
            }
        }
    }
    udev_enumerate_unref(enumeration);
    return supplies;
}

std::vector<PowerSupplyEvent> UdevPowerSupplyEventSource::takeEvents() {
    std::vector<PowerSupplyEvent> events;
    if (monitor_ == nullptr) {
        return events;
    }
    // The monitor's socket does not block: it answers null once the queue is empty.
    while (udev_device* device = udev_monitor_receive_device(monitor_)) {
        const char* action = udev_device_get_action(device);
        events.push_back(eventOf(device, action != nullptr ? QByteArrayView(action) : QByteArrayView()));
        udev_device_unref(device);
    }
    return events;
}

}  // namespace tavigo
