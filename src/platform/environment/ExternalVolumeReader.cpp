#include "platform/environment/ExternalVolumeReader.h"

#include <QFileInfo>
#include <QList>

#include "platform/environment/SortByName.h"
#include "platform/environment/SystemFiles.h"

namespace tavigo {

namespace {

constexpr int kMountPointField = 4;
constexpr int kDeviceField = 2;

bool isNetworkFileSystem(const QByteArray& type) {
    static const QList<QByteArray> network{"nfs", "nfs4", "cifs", "smb3", "smbfs", "fuse.sshfs", "9p"};
    return network.contains(type);
}

bool isSystemMountPoint(const QString& mountPoint) {
    return mountPoint == u'/' || mountPoint == QLatin1String("/boot") ||
           mountPoint.startsWith(QLatin1String("/boot/"));
}

// Undoes the kernel's octal escapes of blanks, tabs, newlines and backslashes.
QString unescapeMountPoint(const QByteArray& text) {
    QByteArray result;
    result.reserve(text.size());
    for (qsizetype index = 0; index < text.size(); ++index) {
        if (text[index] == '\\' && index + 3 < text.size()) {
            bool ok = false;
            const int code = text.mid(index + 1, 3).toInt(&ok, 8);
            if (ok) {
                result.append(char(code));
                index += 3;
                continue;
            }
        }
        result.append(text[index]);
    }
    return QFile::decodeName(result);
}

QString volumeName(const QString& mountPoint) {
    const QString name = mountPoint.mid(mountPoint.lastIndexOf(u'/') + 1);
    return name.isEmpty() ? mountPoint : name;
}

}  // namespace

std::optional<MountEntry> parseMountInfoLine(QByteArrayView line) {
    const QList<QByteArray> fields = line.toByteArray().trimmed().split(' ');
    const qsizetype separator = fields.indexOf("-");
    if (separator <= kMountPointField || separator + 1 >= fields.size()) {
        return std::nullopt;
    }
    return MountEntry{unescapeMountPoint(fields[kMountPointField]), fields[kDeviceField],
                      fields[separator + 1]};
}

ExternalVolumeReader::ExternalVolumeReader(QString procfsRoot, QString sysfsRoot)
    : mountInfoPath_(std::move(procfsRoot) + QStringLiteral("/self/mountinfo")),
      blockDevicesFolder_(std::move(sysfsRoot) + QStringLiteral("/dev/block/")) {}

bool ExternalVolumeReader::isExternalBlockDevice(const QByteArray& device) const {
    if (device.startsWith("0:")) {
        return false;  // no device: a pseudo file system
    }
    const QFileInfo link(blockDevicesFolder_ + QString::fromLatin1(device));
    const QString devicePath = link.canonicalFilePath();
    if (devicePath.isEmpty()) {
        return false;
    }
    if (devicePath.contains(QLatin1String("/usb")) || devicePath.contains(QLatin1String("thunderbolt"))) {
        return true;
    }
    // A partition's disk is the folder above it.
    const QString disk = systemfiles::exists(devicePath + QStringLiteral("/partition"))
                             ? devicePath.left(devicePath.lastIndexOf(u'/'))
                             : devicePath;
    return systemfiles::readInteger(disk + QStringLiteral("/removable")).value_or(0) == 1;
}

std::vector<MountedVolumeInfo> ExternalVolumeReader::read() {
    std::vector<MountedVolumeInfo> volumes;
    const std::optional<QByteArray> text = systemfiles::readFile(mountInfoPath_);
    if (!text) {
        return volumes;
    }
    for (const QByteArray& line : text->split('\n')) {
        const std::optional<MountEntry> mount = parseMountInfoLine(line);
        if (!mount || isSystemMountPoint(mount->mountPoint) || mount->fileSystem == "squashfs") {
            continue;
        }
        VolumeSize size;
        if (isNetworkFileSystem(mount->fileSystem)) {
            size = networkSizes_.sizeOf(mount->mountPoint);
        } else if (isExternalBlockDevice(mount->device)) {
            size = statVolume(QFile::encodeName(mount->mountPoint)).value_or(VolumeSize{});
        } else {
            continue;
        }
        volumes.push_back(
            {volumeName(mount->mountPoint), mount->mountPoint, true, size.totalBytes, size.availableBytes});
    }
    sortByName(volumes);
    return volumes;
}

}  // namespace tavigo
