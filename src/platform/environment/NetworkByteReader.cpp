#include "platform/environment/NetworkByteReader.h"

#include <QByteArray>
#include <QList>

#include "platform/environment/SystemFiles.h"

namespace tavigo {

namespace {

constexpr quint64 kInterfaceUp = 0x1;
constexpr quint64 kInterfaceLoopback = 0x8;
// After the interface name: eight receive counters, then the sent bytes.
constexpr int kReceivedBytesField = 0;
constexpr int kSentBytesField = 8;

}  // namespace

std::optional<quint64> parseNetworkByteTotal(QByteArrayView devText,
                                             const std::function<bool(const QString&)>& counts) {
    const QList<QByteArray> lines = devText.toByteArray().split('\n');
    if (lines.size() < 2 || !lines[1].contains('|')) {
        return std::nullopt;
    }
    quint64 total = 0;
    for (qsizetype index = 2; index < lines.size(); ++index) {
        const qsizetype colon = lines[index].indexOf(':');
        if (colon < 0) {
            continue;
        }
        const QString name = QString::fromLatin1(lines[index].first(colon).trimmed());
        const QList<QByteArray> fields = lines[index].mid(colon + 1).simplified().split(' ');
        if (fields.size() <= kSentBytesField || !counts(name)) {
            continue;
        }
        total += fields[kReceivedBytesField].toULongLong() + fields[kSentBytesField].toULongLong();
    }
    return total;
}

NetworkByteReader::NetworkByteReader(QString procfsRoot, QString sysfsRoot)
    : devPath_(std::move(procfsRoot) + QStringLiteral("/net/dev")),
      interfacesFolder_(std::move(sysfsRoot) + QStringLiteral("/class/net/")) {}

bool NetworkByteReader::isActiveInterface(const QString& name) const {
    const std::optional<QByteArray> flags =
        systemfiles::readAttribute(interfacesFolder_ + name + QStringLiteral("/flags"));
    bool ok = false;
    const quint64 value = flags ? flags->toULongLong(&ok, 0) : 0;
    return ok && (value & kInterfaceUp) != 0 && (value & kInterfaceLoopback) == 0;
}

std::optional<quint64> NetworkByteReader::read() const {
    const std::optional<QByteArray> text = systemfiles::readFile(devPath_);
    if (!text) {
        return std::nullopt;
    }
    return parseNetworkByteTotal(*text, [this](const QString& name) { return isActiveInterface(name); });
}

}  // namespace tavigo
