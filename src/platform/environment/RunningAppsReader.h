#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "core/model/RunningAppInfo.h"

namespace tavigo {

struct RunningApps {
    // Sorted by name with the user's collation, case-insensitively.
    std::vector<RunningAppInfo> apps;
    std::optional<QString> frontmostBundleID;

    bool operator==(const RunningApps&) const = default;
};

// The desktop-file id that systemd's unit name carries for an application launched by the desktop:
// "app[-<launcher>]-<id>-<n>.scope" or "app[-<launcher>]-<id>[@<n>].service", with the id's own dashes
// escaped as "\x2d". Absent for any other unit.
std::optional<QString> desktopIdOfUnit(QStringView unitName);
// The desktop-file id from the text of /proc/<pid>/cgroup (the unified line, or systemd's named one).
std::optional<QString> desktopIdOfCgroup(QByteArrayView cgroupText);

// The running applications: processes of <procfs> that carry a desktop-file id, from their systemd unit
// or, for a process launched by GIO outside a unit, from GIO_LAUNCHED_DESKTOP_FILE when
// GIO_LAUNCHED_DESKTOP_FILE_PID is that process. One entry per id, with its lowest pid. The name is the
// desktop entry's Name from the first application folder that holds "<id>.desktop", else the id.
class RunningAppsReader {
  public:
    RunningAppsReader(QString procfsRoot, QStringList applicationFolders);

    // `frontmostPid` is the process of the focused window, when the display server tells.
    [[nodiscard]] RunningApps read(std::optional<qint32> frontmostPid);

  private:
    [[nodiscard]] std::optional<QString> desktopIdOfProcess(qint32 pid) const;
    [[nodiscard]] QString displayName(const QString& desktopId);

    QString procfsRoot_;
    QStringList applicationFolders_;
    // Names by desktop id; desktop entries hardly change while the app runs.
    QHash<QString, QString> names_;
};

}  // namespace tavigo
