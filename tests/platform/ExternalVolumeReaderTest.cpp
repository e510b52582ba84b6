#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/environment/ExternalVolumeReader.h"

namespace tavigo {
namespace {

TEST(ParseMountInfoLine, UndoesEscapesAndSkipsOptionalFields) {
    EXPECT_EQ(parseMountInfoLine(
                  "42 31 8:17 / /media/alex/My\\040Backup\\134x rw,nosuid shared:420 master:3 - exfat "
                  "/dev/sdb1 rw"),
              (MountEntry{QStringLiteral("/media/alex/My Backup\\x"), "8:17", "exfat"}));
    EXPECT_EQ(parseMountInfoLine("36 35 98:0 /mnt1 /mnt/parent rw,noatime - ext3 /dev/root rw"),
              (MountEntry{QStringLiteral("/mnt/parent"), "98:0", "ext3"}));
    EXPECT_EQ(parseMountInfoLine("36 35 98:0 /mnt1 /mnt/parent rw,noatime ext3 /dev/root rw"), std::nullopt);
    EXPECT_EQ(parseMountInfoLine("36 35 98:0 -"), std::nullopt);
    EXPECT_EQ(parseMountInfoLine(""), std::nullopt);
}

// A USB disk mounted on a real folder: its sizes come from statvfs of that folder.
TEST(ExternalVolumeReader, ReadsTheSizesOfAReachableVolume) {
    QTemporaryDir procfs;
    const QString mountPoint = procfs.filePath(QStringLiteral("USB STICK"));
    ASSERT_TRUE(QDir().mkpath(procfs.filePath(QStringLiteral("self"))) && QDir().mkpath(mountPoint));
    QFile mountInfo(procfs.filePath(QStringLiteral("self/mountinfo")));
    ASSERT_TRUE(mountInfo.open(QIODevice::WriteOnly));
    mountInfo.write("42 31 8:17 / " + QFile::encodeName(mountPoint).replace(" ", "\\040") +
                    " rw shared:420 - vfat /dev/sdb1 rw\n");
    mountInfo.close();

    ExternalVolumeReader reader(procfs.path(),
                                QStringLiteral(TAVIGO_TEST_FIXTURES "/machines/laptop-on-battery/sys"));
    const std::vector<MountedVolumeInfo> volumes = reader.read();

    const std::optional<VolumeSize> size = statVolume(QFile::encodeName(mountPoint));
    ASSERT_TRUE(size.has_value());
    ASSERT_GT(size->totalBytes, 0);
    ASSERT_EQ(volumes.size(), 1u);
    EXPECT_EQ(volumes[0].name, QStringLiteral("USB STICK"));
    EXPECT_EQ(volumes[0].path, mountPoint);
    EXPECT_EQ(volumes[0].totalBytes, size->totalBytes);
    EXPECT_GT(volumes[0].availableBytes, 0);
}

}  // namespace
}  // namespace tavigo
