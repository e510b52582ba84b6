#pragma once

#include <QByteArrayView>
#include <QString>
#include <optional>

#include "platform/environment/EnvironmentRates.h"

namespace tavigo {

// The totals of the first ("cpu ") line of a /proc/stat text: busy = user + nice + system + irq +
// softirq + steal, idle = idle + iowait (guest time is already inside user).
std::optional<CpuTickTotals> parseCpuTickTotals(QByteArrayView statText);

// Reads the CPU counters from <procfs>/stat.
class CpuTickReader {
  public:
    explicit CpuTickReader(QString procfsRoot);

    [[nodiscard]] std::optional<CpuTickTotals> read() const;

  private:
    QString statPath_;
};

}  // namespace tavigo
