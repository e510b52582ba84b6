#pragma once

#include <QString>

namespace tavigo {

struct DisplayCounts {
    int total{1};
    int external{};

    bool operator==(const DisplayCounts&) const = default;
};

// Counts the lit displays from the DRM connectors (<sysfs>/class/drm/card<N>-<type>-<n>): a connector
// counts when it is enabled and not disconnected; eDP, LVDS and DSI panels are built in, the rest
// external. Without a DRM class folder the counts stay at one built-in display.
class DisplayCountReader {
  public:
    explicit DisplayCountReader(QString sysfsRoot);

    [[nodiscard]] DisplayCounts read() const;

  private:
    QString folder_;
};

// True for the connector types of built-in panels ("card0-eDP-1" is one).
bool isBuiltInConnector(const QString& connectorName);

}  // namespace tavigo
