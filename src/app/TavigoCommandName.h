#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace tavigo {

// The name a while-process session shows for a command: its words joined by spaces ("sleep 600"),
// cut to 80 characters with an ellipsis so a long command line stays readable in a tooltip.
QString tavigoCommandName(const QStringList& command);

// The command line of a running process from `<procfs>/<pid>/cmdline` (its name from `comm` when the
// command line is empty, as for kernel threads); nothing when there is no such process.
std::optional<QString> runningCommandName(int processID, const QString& procfsRoot = QStringLiteral("/proc"));

}  // namespace tavigo
