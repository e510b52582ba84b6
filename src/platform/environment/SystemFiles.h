#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <optional>

namespace tavigo::systemfiles {

// Small readers for sysfs and procfs attributes. They use plain POSIX calls because a full sample
// reads a hundred such files, and every failure is an absent value, never an error.

// The whole file (procfs files report size 0, so it is read to the end), at most `limit` bytes.
std::optional<QByteArray> readFile(const QString& path, qsizetype limit = 256 * 1024);
// The file's content without surrounding white space.
std::optional<QByteArray> readAttribute(const QString& path);
// The file's content as a decimal integer.
std::optional<qint64> readInteger(const QString& path);
// The names in a folder, sorted, without "." and ".."; empty when it cannot be listed.
QStringList folderEntries(const QString& folder);
bool exists(const QString& path);

}  // namespace tavigo::systemfiles
