#include "platform/environment/DisplayCountReader.h"

#include <QRegularExpression>

#include "platform/environment/SystemFiles.h"

namespace tavigo {

namespace {

// "card1-HDMI-A-2": the card, the connector type (which may itself hold dashes) and its index.
const QRegularExpression& connectorPattern() {
    static const QRegularExpression pattern(QStringLiteral("^card\\d+-(.+)-\\d+$"));
    return pattern;
}

}  // namespace

bool isBuiltInConnector(const QString& connectorName) {
    const QRegularExpressionMatch match = connectorPattern().match(connectorName);
    if (!match.hasMatch()) {
        return false;
    }
    const QString type = match.captured(1);
    return type == QLatin1String("eDP") || type == QLatin1String("LVDS") || type == QLatin1String("DSI");
}

DisplayCountReader::DisplayCountReader(QString sysfsRoot)
    : folder_(std::move(sysfsRoot) + QStringLiteral("/class/drm")) {}

DisplayCounts DisplayCountReader::read() const {
    if (!systemfiles::exists(folder_)) {
        return {};
    }
    DisplayCounts counts{0, 0};
    for (const QString& name : systemfiles::folderEntries(folder_)) {
        if (!connectorPattern().match(name).hasMatch()) {
            continue;
        }
        const QString connector = folder_ + u'/' + name;
        if (systemfiles::readAttribute(connector + QStringLiteral("/enabled")) != "enabled" ||
            systemfiles::readAttribute(connector + QStringLiteral("/status")).value_or("disconnected") ==
                "disconnected") {
            continue;
        }
        ++counts.total;
        if (!isBuiltInConnector(name)) {
            ++counts.external;
        }
    }
    return counts;
}

}  // namespace tavigo
