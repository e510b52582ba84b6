#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>
#include <vector>

#include "core/model/MountedVolumeInfo.h"
#include "platform/environment/VolumeSizeProbe.h"

namespace tavigo {

// One line of /proc/<pid>/mountinfo.
struct MountEntry {
    QString mountPoint;
    QByteArray device;  // "major:minor"
    QByteArray fileSystem;

    bool operator==(const MountEntry&) const = default;
};

// Parses a mountinfo line; the mount point's octal escapes ("\040" for a blank) are undone.
std::optional<MountEntry> parseMountInfoLine(QByteArrayView line);

// The mounted external volumes of <procfs>/self/mountinfo: network shares (nfs, nfs4, cifs, smb3, sshfs,
// 9p) and file systems on block devices whose disk is removable or sits on USB or Thunderbolt (after
// <sysfs>/dev/block/<major:minor>). Never "/", "/boot" or below it, pseudo file systems or squashfs
// images (snaps). Sizes come from statvfs; a network share that does not answer is listed with sizes 0.
class ExternalVolumeReader {
  public:
    ExternalVolumeReader(QString procfsRoot, QString sysfsRoot);

    [[nodiscard]] std::vector<MountedVolumeInfo> read();

  private:
    [[nodiscard]] bool isExternalBlockDevice(const QByteArray& device) const;

    QString mountInfoPath_;
    QString blockDevicesFolder_;
    VolumeSizeProbe networkSizes_;
};

}  // namespace tavigo
