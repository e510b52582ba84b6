#include "app/TavigoToolingRoots.h"

namespace tavigo {

namespace {

void replaceIfNamed(QString& root, const QProcessEnvironment& environment, const char* variable) {
    const QString named = environment.value(QString::fromLatin1(variable));
    if (!named.isEmpty()) {
        root = named;
    }
}

}  // namespace

SystemEnvironmentRoots withTavigoToolingRoots(SystemEnvironmentRoots roots,
                                              const QProcessEnvironment& environment) {
    replaceIfNamed(roots.sysfsRoot, environment, tavigoToolingSysfsRootVariable);
    replaceIfNamed(roots.procfsRoot, environment, tavigoToolingProcfsRootVariable);
    return roots;
}

}  // namespace tavigo
