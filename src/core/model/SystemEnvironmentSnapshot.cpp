#include "core/model/SystemEnvironmentSnapshot.h"

#include <algorithm>

namespace tavigo {

QSet<QString> SystemEnvironmentSnapshot::runningBundleIDs() const {
    QSet<QString> identifiers;
    identifiers.reserve(static_cast<qsizetype>(runningApps.size()));
    for (const RunningAppInfo& app : runningApps) {
        identifiers.insert(app.bundleIdentifier.toLower());
    }
    return identifiers;
}

void SystemEnvironmentSnapshot::setNetworkThroughputKBps(double kilobytesPerSecond) {
    networkThroughputKBps = std::max(0.0, kilobytesPerSecond);
}

}  // namespace tavigo
