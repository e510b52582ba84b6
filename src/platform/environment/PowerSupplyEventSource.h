#pragma once

#include <QByteArrayView>
#include <QString>
#include <optional>
#include <vector>

namespace tavigo {

// What one kernel event says about a power supply.
struct PowerSupplyEvent {
    QString supplyName;
    // A source of external power (mains, USB, USB-C); not a battery, and not a peripheral's own supply.
    bool isAdapter{};
    // Whether it delivers power; absent when the event does not say.
    std::optional<bool> online;

    bool operator==(const PowerSupplyEvent&) const = default;
};

// Builds an event from a uevent's action ("add", "change", "remove") and the supply's
// POWER_SUPPLY_TYPE, POWER_SUPPLY_SCOPE and POWER_SUPPLY_ONLINE values (empty when missing). A removed
// supply no longer delivers power.
PowerSupplyEvent powerSupplyEventOf(QByteArrayView action, const QString& supplyName, QByteArrayView type,
                                    QByteArrayView scope, QByteArrayView online);

// The stream of power supply events behind the power-source observer: a file descriptor that becomes
// readable when events wait, and the events themselves.
class PowerSupplyEventSource {
  public:
    virtual ~PowerSupplyEventSource() = default;

    // -1 when the source could not be set up.
    [[nodiscard]] virtual int fileDescriptor() const = 0;
    // The supplies as they are now, as events, to judge the first real events against.
    [[nodiscard]] virtual std::vector<PowerSupplyEvent> currentSupplies() = 0;
    // Takes every waiting event; never blocks.
    [[nodiscard]] virtual std::vector<PowerSupplyEvent> takeEvents() = 0;
};

}  // namespace tavigo
