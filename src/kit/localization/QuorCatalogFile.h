#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "core/Result.h"
#include "kit/localization/QuorLocalizationPack.h"

namespace tavigo {

// The content of a catalog file, decompressed when its last extension is "lzfse" (any case); the
// error describes what failed (reading or decompressing).
Result<QByteArray, QString> readQuorCatalogFile(const QString& path);

// The entries of a catalog file's data: a pack that has strings or templates, else a flat object of
// text to text (as the pack's strings). None when the data is neither.
std::optional<QuorLocalizationPack> decodeQuorCatalog(const QByteArray& data);

}  // namespace tavigo
