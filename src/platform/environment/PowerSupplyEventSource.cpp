#include "platform/environment/PowerSupplyEventSource.h"

namespace tavigo {

PowerSupplyEvent powerSupplyEventOf(QByteArrayView action, const QString& supplyName, QByteArrayView type,
                                    QByteArrayView scope, QByteArrayView online) {
    PowerSupplyEvent event{supplyName, type != "Battery" && scope != "Device", std::nullopt};
    if (action == "remove") {
        event.online = false;
    } else if (!online.isEmpty()) {
        event.online = online != "0";
    }
    return event;
}

}  // namespace tavigo
