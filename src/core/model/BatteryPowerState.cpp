#include "core/model/BatteryPowerState.h"

#include <QJsonObject>
#include <algorithm>

#include "core/json/JsonObjectReader.h"

namespace tavigo {

BatteryPowerState BatteryPowerState::clamped() const {
    BatteryPowerState copy = *this;
    copy.chargePercent = std::clamp(chargePercent, 0, 100);
    return copy;
}

QJsonValue JsonCodec<BatteryPowerState>::write(const BatteryPowerState& state) {
    QJsonObject object{
        {"hasBattery", state.hasBattery},
        {"chargePercent", state.chargePercent},
        {"isPluggedIn", state.isPluggedIn},
        {"isCharging", state.isCharging},
        {"isFullyCharged", state.isFullyCharged},
        {"isLidClosed", state.isLidClosed},
    };
    insertOptional(object, u"timeRemainingMinutes", state.timeRemainingMinutes);
    insertOptional(object, u"adapterWatts", state.adapterWatts);
    insertOptional(object, u"temperatureCelsius", state.temperatureCelsius);
    return object;
}

JsonResult<BatteryPowerState> JsonCodec<BatteryPowerState>::read(const QJsonValue& json, const QString& path) {
    JsonObjectReader reader(json, path);
    BatteryPowerState state{
        reader.required<bool>(u"hasBattery"),
        reader.required<int>(u"chargePercent"),
        reader.required<bool>(u"isPluggedIn"),
        reader.required<bool>(u"isCharging"),
        reader.required<bool>(u"isFullyCharged"),
        reader.optional<int>(u"timeRemainingMinutes"),
        reader.optional<int>(u"adapterWatts"),
        reader.optional<double>(u"temperatureCelsius"),
        reader.required<bool>(u"isLidClosed"),
    };
    return reader.finish(state.clamped());
}

}  // namespace tavigo
