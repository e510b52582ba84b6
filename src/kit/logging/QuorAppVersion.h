#pragma once

#include <QString>

namespace tavigo {

// The app's marketing version and build number, as every log record and the about view show them.
struct QuorAppVersion {
    QString shortVersion;
    QString buildNumber;

    // "v1.0.0"
    [[nodiscard]] QString tag() const;
    // "v1.0.0 (100)"
    [[nodiscard]] QString detailedDisplay() const;

    // The version and build number this binary was built with; each falls back when it is empty
    // after trimming.
    static QuorAppVersion current(const QString& fallbackVersion = QStringLiteral("1.0.0"),
                                  const QString& fallbackBuild = QStringLiteral("100"));

    // Trims both values (white space and line breaks) and takes the fallback for an empty one.
    static QuorAppVersion fromValues(const QString& version, const QString& build,
                                     const QString& fallbackVersion, const QString& fallbackBuild);

    bool operator==(const QuorAppVersion&) const = default;
};

}  // namespace tavigo
