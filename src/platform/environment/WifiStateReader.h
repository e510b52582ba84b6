#pragma once

#include <QDBusConnection>
#include <QString>
#include <optional>

namespace tavigo {

struct WifiState {
    bool connected{};
    std::optional<QString> ssid;
    std::optional<QString> interfaceName;

    bool operator==(const WifiState&) const = default;
};

// The Wi-Fi link: the wireless interfaces of <sysfs>/class/net (those with a "wireless" folder or a
// "phy80211" link), associated when their operstate is "up"; the first associated one wins, else the
// first wireless one. The network's name comes from NetworkManager on the system bus when it runs
// (its wireless active connection on that interface, whose access point carries the SSID).
class WifiStateReader {
  public:
    WifiStateReader(QString sysfsRoot, QDBusConnection systemBus);

    [[nodiscard]] WifiState read() const;

  private:
    [[nodiscard]] std::optional<QString> networkManagerSsid(const QString& interfaceName) const;

    QString folder_;
    QDBusConnection systemBus_;
};

}  // namespace tavigo
