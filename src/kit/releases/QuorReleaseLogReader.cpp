#include "kit/releases/QuorReleaseLogReader.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <algorithm>

namespace tavigo {
namespace {

std::optional<QuorReleaseLogRecord> decodeLine(const QByteArray& line) {
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(line, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        return std::nullopt;
    }
    JsonResult<QuorReleaseLogRecord> record = fromJson<QuorReleaseLogRecord>(document.object());
    if (!record) {
        return std::nullopt;
    }
    return std::move(record).value();
}

}  // namespace

std::vector<QuorReleaseLogRecord> QuorReleaseLogReader::loadBundled(const QString& app,
                                                                    const QString& directory) {
    return load(QDir(directory).filePath(QStringLiteral("release-log.jsonl")), app);
}

std::vector<QuorReleaseLogRecord> QuorReleaseLogReader::load(const QString& file, const QString& app) {
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly)) {
        return {};
    }
    std::vector<QuorReleaseLogRecord> records;
    for (const QByteArray& line : input.readAll().split('\n')) {
        if (line.trimmed().isEmpty()) {
            continue;
        }
        std::optional<QuorReleaseLogRecord> record = decodeLine(line);
        if (record && (app.isEmpty() || record->app.compare(app, Qt::CaseInsensitive) == 0)) {
            records.push_back(std::move(*record));
        }
    }
    std::ranges::reverse(records);
    return records;
}

}  // namespace tavigo
