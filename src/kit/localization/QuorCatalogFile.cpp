#include "kit/localization/QuorCatalogFile.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include "kit/lzfse/LzfseDecoder.h"

namespace tavigo {

Result<QByteArray, QString> readQuorCatalogFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return fail(file.errorString());
    }
    const QByteArray content = file.readAll();
    if (QFileInfo(path).suffix().compare(u"lzfse", Qt::CaseInsensitive) != 0) {
        return content;
    }
    Result<QByteArray, LzfseError> decompressed = decodeLzfse(content);
    if (!decompressed) {
        return fail(decompressed.error().message);
    }
    return std::move(decompressed).value();
}

std::optional<QuorLocalizationPack> decodeQuorCatalog(const QByteArray& data) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return std::nullopt;
    }
    JsonResult<QuorLocalizationPack> pack = fromJson<QuorLocalizationPack>(document.object());
    if (pack && (!pack->strings.isEmpty() || !pack->templates.isEmpty())) {
        return std::move(pack).value();
    }
    JsonResult<QuorStringMap> flat = readQuorStringMap(document.object(), {});
    if (!flat) {
        return std::nullopt;
    }
    QuorLocalizationPack strings;
    strings.strings = std::move(flat).value();
    return strings;
}

}  // namespace tavigo
