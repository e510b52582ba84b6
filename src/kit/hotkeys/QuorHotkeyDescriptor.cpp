#include "kit/hotkeys/QuorHotkeyDescriptor.h"

#include <QHashFunctions>
#include <QJsonObject>

#include "core/json/JsonObjectReader.h"

namespace tavigo {

size_t qHash(const QuorHotkeyDescriptor& descriptor, size_t seed) {
    return qHashMulti(seed, descriptor.keyCode, descriptor.carbonModifiers);
}

QJsonValue JsonCodec<QuorHotkeyDescriptor>::write(const QuorHotkeyDescriptor& descriptor) {
    return QJsonObject{
        {"keyCode", toJson(descriptor.keyCode)},
        {"carbonModifiers", toJson(descriptor.carbonModifiers)},
    };
}

JsonResult<QuorHotkeyDescriptor> JsonCodec<QuorHotkeyDescriptor>::read(const QJsonValue& json,
                                                                       const QString& path) {
    JsonObjectReader reader(json, path);
    return reader.finish(QuorHotkeyDescriptor{
        reader.required<quint32>(u"keyCode"),
        reader.required<quint32>(u"carbonModifiers"),
    });
}

}  // namespace tavigo
