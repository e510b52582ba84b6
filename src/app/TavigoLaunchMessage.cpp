#include "app/TavigoLaunchMessage.h"

#include <sys/utsname.h>

#include <QFile>
#include <QStringList>

namespace tavigo {

namespace {

// The value of `PRETTY_NAME=` in os-release's shell-like syntax: quotes removed, backslash escapes
// resolved.
QString prettyName(const QString& osReleaseText) {
    static const QString key = QStringLiteral("PRETTY_NAME=");
    for (const QString& line : osReleaseText.split(u'\n')) {
        if (!line.startsWith(key)) {
            continue;
        }
        QString value = line.mid(key.size()).trimmed();
        if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') &&
            value.back() == value.front()) {
            value = value.mid(1, value.size() - 2);
        }
        QString unescaped;
        for (qsizetype i = 0; i < value.size(); ++i) {
            if (value.at(i) == u'\\' && i + 1 < value.size()) {
                ++i;
            }
            unescaped += value.at(i);
        }
        return unescaped;
    }
    return {};
}

QString readOsRelease() {
    for (const char* path : {"/etc/os-release", "/usr/lib/os-release"}) {
        QFile file(QString::fromLatin1(path));
        if (file.open(QIODevice::ReadOnly)) {
            return QString::fromUtf8(file.readAll());
        }
    }
    return {};
}

}  // namespace

QString tavigoLaunchMessage(const QuorAppVersion& version, const QString& osReleaseText,
                            const QString& kernelRelease) {
    QString system = prettyName(osReleaseText);
    if (system.isEmpty()) {
        system = QStringLiteral("Linux ") + kernelRelease;
    }
    return QStringLiteral("Tavigo ") + version.detailedDisplay() + QStringLiteral(" launched (") + system +
           u')';
}

QString tavigoLaunchMessageOfThisMachine(const QuorAppVersion& version) {
    struct utsname names {};
    const QString kernel = ::uname(&names) == 0 ? QString::fromLocal8Bit(names.release) : QString();
    return tavigoLaunchMessage(version, readOsRelease(), kernel);
}

}  // namespace tavigo
