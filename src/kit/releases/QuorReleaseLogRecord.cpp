#include "kit/releases/QuorReleaseLogRecord.h"

#include <QJsonObject>
#include <optional>

#include "core/json/JsonObjectReader.h"

namespace tavigo {
namespace {

// The first non-empty translation in the order: the language, its parent, English.
template <class T>
std::optional<T> firstTranslation(const std::map<QString, T>& translations, QuorLanguage language) {
    std::vector<QuorLanguage> order{language};
    if (const std::optional<QuorLanguage> parent = quorFallbackParent(language)) {
        order.push_back(*parent);
    }
    order.push_back(QuorLanguage::en);
    for (const QuorLanguage candidate : order) {
        const auto found = translations.find(quorLanguageCode(candidate));
        if (found != translations.end() && !found->second.isEmpty()) {
            return found->second;
        }
    }
    return std::nullopt;
}

}  // namespace

QString QuorReleaseLogRecord::id() const {
    return QStringLiteral("%1-%2-%3-%4").arg(timestamp, app, toVersion).arg(toBuild);
}

QString QuorReleaseLogRecord::shortDate() const {
    return timestamp.left(10);
}

QString QuorReleaseLogRecord::localizedSummary(QuorLanguage language) const {
    return firstTranslation(summaryI18n, language).value_or(summary);
}

QStringList QuorReleaseLogRecord::localizedDetails(QuorLanguage language) const {
    return firstTranslation(detailsI18n, language).value_or(details);
}

QJsonValue JsonCodec<QuorReleaseLogRecord>::write(const QuorReleaseLogRecord& record) {
    return QJsonObject{
        {"timestamp", record.timestamp},
        {"app", record.app},
        {"fromVersion", record.fromVersion},
        {"toVersion", record.toVersion},
        {"fromBuild", record.fromBuild},
        {"toBuild", record.toBuild},
        {"bumpKind", record.bumpKind},
        {"section", record.section},
        {"summary", record.summary},
        {"details", toJson(record.details)},
        {"summary_i18n", toJson(record.summaryI18n)},
        {"details_i18n", toJson(record.detailsI18n)},
        {"gitCommit", record.gitCommit},
    };
}

JsonResult<QuorReleaseLogRecord> JsonCodec<QuorReleaseLogRecord>::read(const QJsonValue& json,
                                                                       const QString& path) {
    JsonObjectReader reader(json, path);
    const QuorReleaseLogRecord defaults;
    return reader.finish(QuorReleaseLogRecord{
        reader.valueOr(u"timestamp", defaults.timestamp),
        reader.valueOr(u"app", defaults.app),
        reader.valueOr(u"fromVersion", defaults.fromVersion),
        reader.valueOr(u"toVersion", defaults.toVersion),
        reader.valueOr(u"fromBuild", defaults.fromBuild),
        reader.valueOr(u"toBuild", defaults.toBuild),
        reader.valueOr(u"bumpKind", defaults.bumpKind),
        reader.valueOr(u"section", defaults.section),
        reader.valueOr(u"summary", defaults.summary),
        reader.valueOr(u"details", defaults.details),
        reader.valueOr(u"summary_i18n", defaults.summaryI18n),
        reader.valueOr(u"details_i18n", defaults.detailsI18n),
        reader.valueOr(u"gitCommit", defaults.gitCommit),
    });
}

}  // namespace tavigo
