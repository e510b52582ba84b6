#include "kit/logging/QuorAppVersion.h"

namespace tavigo {

namespace {

QString trimmedOr(const QString& value, const QString& fallback) {
    const QString trimmed = value.trimmed();
    return trimmed.isEmpty() ? fallback : trimmed;
}

}  // namespace

QString QuorAppVersion::tag() const {
    return u'v' + shortVersion;
}

QString QuorAppVersion::detailedDisplay() const {
    return QStringLiteral("v%1 (%2)").arg(shortVersion, buildNumber);
}

QuorAppVersion QuorAppVersion::current(const QString& fallbackVersion, const QString& fallbackBuild) {
    return fromValues(QStringLiteral(TAVIGO_VERSION), QStringLiteral(TAVIGO_BUILD_NUMBER), fallbackVersion,
                      fallbackBuild);
}

QuorAppVersion QuorAppVersion::fromValues(const QString& version, const QString& build,
                                          const QString& fallbackVersion, const QString& fallbackBuild) {
    return QuorAppVersion{trimmedOr(version, fallbackVersion), trimmedOr(build, fallbackBuild)};
}

}  // namespace tavigo
