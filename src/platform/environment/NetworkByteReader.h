#pragma once

#include <QByteArrayView>
#include <QString>
#include <functional>
#include <optional>

namespace tavigo {

// The sum of received and sent bytes in a /proc/net/dev text over the interfaces that `counts`
// accepts (64-bit counters: busy links pass 2^32).
std::optional<quint64> parseNetworkByteTotal(QByteArrayView devText,
                                             const std::function<bool(const QString&)>& counts);

// Reads <procfs>/net/dev, counting the interfaces that are up and not loopback according to their
// flags in <sysfs>/class/net/<name>/flags.
class NetworkByteReader {
  public:
    NetworkByteReader(QString procfsRoot, QString sysfsRoot);

    [[nodiscard]] std::optional<quint64> read() const;

  private:
    [[nodiscard]] bool isActiveInterface(const QString& name) const;

    QString devPath_;
    QString interfacesFolder_;
};

}  // namespace tavigo
