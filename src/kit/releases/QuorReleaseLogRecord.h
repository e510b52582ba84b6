#pragma once

#include <QString>
#include <QStringList>
#include <map>

#include "core/json/JsonCodec.h"
#include "kit/localization/QuorLanguage.h"

namespace tavigo {

// One line of an app's release log: the step from one version and build to the next, with an
// English summary and details and their translations keyed by language code. Every key of a line is
// optional and takes the default below when missing.
struct QuorReleaseLogRecord {
    QString timestamp;
    QString app;
    QString fromVersion{QStringLiteral("0.0.0")};
    QString toVersion{QStringLiteral("1.0.0")};
    int fromBuild{0};
    int toBuild{100};
    QString bumpKind{QStringLiteral("patch")};
    QString section{QStringLiteral("Changed")};
    QString summary;
    QStringList details;
    std::map<QString, QString> summaryI18n;
    std::map<QString, QStringList> detailsI18n;
    QString gitCommit;

    // "<timestamp>-<app>-<toVersion>-<toBuild>".
    [[nodiscard]] QString id() const;
    // The date part of `timestamp` (its first 10 characters).
    [[nodiscard]] QString shortDate() const;
    // The translation of `language`, else of its parent language, else the "en" entry, else
    // `summary`; an empty translation counts as missing.
    [[nodiscard]] QString localizedSummary(QuorLanguage language) const;
    // The same order over the translated detail lists; an empty list counts as missing.
    [[nodiscard]] QStringList localizedDetails(QuorLanguage language) const;

    bool operator==(const QuorReleaseLogRecord&) const = default;
};

template <>
struct JsonCodec<QuorReleaseLogRecord> {
    static QJsonValue write(const QuorReleaseLogRecord& record);
    static JsonResult<QuorReleaseLogRecord> read(const QJsonValue& json, const QString& path);
};

}  // namespace tavigo
