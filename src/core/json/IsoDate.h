#pragma once

#include <QDateTime>
#include <QTimeZone>
#include <QString>
#include <optional>

namespace tavigo {

// ISO 8601 internet date-time texts as every stored and exported file uses them: UTC, whole seconds,
// "2026-03-01T08:15:00Z". Fractions of a second are dropped on writing.
QString isoDateText(const QDateTime& date);

// Reads "YYYY-MM-DDTHH:MM:SS" followed by "Z" or a "+HH:MM"/"-HH:MM" offset, and nothing else:
// a missing zone designator or a fractional second is refused. The result is in UTC.
std::optional<QDateTime> parseIsoDate(QStringView text);

}  // namespace tavigo
