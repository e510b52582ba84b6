#include "platform/environment/CpuTickReader.h"

#include <QByteArray>
#include <QList>

#include "platform/environment/SystemFiles.h"

namespace tavigo {

namespace {

// The fields of the "cpu" line in their kernel order, after the label.
enum CpuField { user, nice, system, idle, iowait, irq, softirq, steal, fieldCount };

}  // namespace

std::optional<CpuTickTotals> parseCpuTickTotals(QByteArrayView statText) {
    const qsizetype end = statText.indexOf('\n');
    const QByteArray line = statText.first(end < 0 ? statText.size() : end).toByteArray();
    const QList<QByteArray> fields = line.simplified().split(' ');
    if (fields.size() < 5 || fields.constFirst() != "cpu") {
        return std::nullopt;
    }
    quint64 values[fieldCount] = {};
    for (int index = 0; index < fieldCount && index + 1 < fields.size(); ++index) {
        bool ok = false;
        values[index] = fields[index + 1].toULongLong(&ok);
        if (!ok) {
            return std::nullopt;
        }
    }
    return CpuTickTotals{values[user], values[system] + values[irq] + values[softirq] + values[steal],
                         values[idle] + values[iowait], values[nice]};
}

CpuTickReader::CpuTickReader(QString procfsRoot)
    : statPath_(std::move(procfsRoot) + QStringLiteral("/stat")) {}

std::optional<CpuTickTotals> CpuTickReader::read() const {
    // The first line is all that is needed; the rest of the file can be long on large machines.
    const std::optional<QByteArray> text = systemfiles::readFile(statPath_, 4096);
    return text ? parseCpuTickTotals(*text) : std::nullopt;
}

}  // namespace tavigo
