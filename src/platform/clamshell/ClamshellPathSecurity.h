#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace tavigo {

// The folders a root-run file's safety rests on: every folder from "/" down to the one that holds
// `path`, in that order. Empty when `path` is not absolute.
[[nodiscard]] QStringList folderChain(const QString& path);

// True when every folder of `folderChain(path)` is a real folder (no link) owned by root that neither
// group nor others may write, so that nobody but root can rename, replace or add entries on the way.
[[nodiscard]] bool isFolderChainRootOnly(const QString& path);

// The contents of a regular file opened without following a link in its last component (the
// descriptor is checked, not the name, so a swap after the check changes nothing); absent for a link,
// a folder, a device, an empty file, one above `maximumSize` bytes, or one that holds a NUL byte.
// Paths of Qt resources (":/...") are read from the executable itself.
[[nodiscard]] std::optional<QByteArray> readPlainTextFile(const QString& path, qint64 maximumSize);

}  // namespace tavigo
