#pragma once

#include <QProcessEnvironment>

#include "platform/environment/SystemEnvironmentRoots.h"

namespace tavigo {

// For tooling only (the screenshot tool, the desktop benchmarks), never for users:
// TAVIGO_TOOLING_SYSFS_ROOT and TAVIGO_TOOLING_PROCFS_ROOT put fixture trees in place of /sys and
// /proc for what the app reads there about the machine (batteries, charger, lid, displays, process
// names), so that pictures and figures show a known laptop. They change nothing that protects the
// machine: the closed-display guard's helper, runtime folder and sudoers folder are fixed paths,
// and the installed helper reads the machine's own /sys whatever the app was told.
inline constexpr const char* tavigoToolingSysfsRootVariable = "TAVIGO_TOOLING_SYSFS_ROOT";
inline constexpr const char* tavigoToolingProcfsRootVariable = "TAVIGO_TOOLING_PROCFS_ROOT";

// `roots` with the kernel file system roots that the variables name; an unset or empty variable
// keeps the given root.
SystemEnvironmentRoots withTavigoToolingRoots(SystemEnvironmentRoots roots,
                                              const QProcessEnvironment& environment);

}  // namespace tavigo
