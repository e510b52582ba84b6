#include "core/report/WakeReportExporter.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "core/json/IsoDate.h"
#include "core/json/JsonDocument.h"

namespace tavigo {

namespace {

QString csvField(const QString& value) {
    const bool needsQuotes = std::any_of(value.cbegin(), value.cend(), [](QChar c) {
        return c == u',' || c == u'"' || c == u'\n' || c == u'\r';
    });
    if (!needsQuotes) {
        return value;
    }
    return u'"' + QString(value).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

// C's "%.0f": the exact binary value rounded half to even (59.6 -> "60", 2.5 -> "2"). Qt's own
// formatter rounds halves up, so the C library does this.
QString wholeSecondsText(double seconds) {
    // The largest double has 309 digits before the point; a sign and the terminator fit as well.
    std::array<char, 320> text{};
    const int length = std::snprintf(text.data(), text.size(), "%.0f", seconds);
    return QString::fromLatin1(text.data(), length);
}

QString booleanText(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString csvLine(const WakeSessionHistoryEntry& entry) {
    return QStringList{
        entry.id.toString(QUuid::WithoutBraces).toUpper(),
        isoDateText(entry.startedAt),
        isoDateText(entry.endedAt),
        wholeSecondsText(entry.durationSeconds),
        csvField(entry.modeKey),
        csvField(entry.originLabel),
        csvField(enumToString(entry.endReason)),
        booleanText(entry.keptDisplayAwake),
        booleanText(entry.keptSystemAwake),
    }
        .join(u',');
}

}  // namespace

QString WakeReportExporter::exportCSV(const std::vector<WakeSessionHistoryEntry>& history) {
    QString csv = QStringLiteral(
        "id,started_at,ended_at,duration_seconds,mode,origin,end_reason,keep_display_awake,keep_system_"
        "awake\n");
    for (const WakeSessionHistoryEntry& entry : history) {
        csv += csvLine(entry);
        csv += u'\n';
    }
    return csv;
}

Result<QString, JsonError> WakeReportExporter::exportJSON(
    const std::vector<WakeSessionHistoryEntry>& history) {
    // Qt would write a non-finite number as null, which the history reader then refuses.
    for (std::size_t i = 0; i < history.size(); ++i) {
        if (!std::isfinite(history[i].durationSeconds)) {
            return fail(
                JsonError{jsonChildPath(jsonIndexPath({}, static_cast<qsizetype>(i)), u"durationSeconds"),
                          QStringLiteral("not a finite number")});
        }
    }
    // Qt's writer escapes unpaired surrogates, so its bytes are always valid UTF-8.
    return QString::fromUtf8(prettyJson(toJson(history)));
}

}  // namespace tavigo
