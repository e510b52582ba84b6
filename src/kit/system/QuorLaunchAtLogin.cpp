#include "kit/system/QuorLaunchAtLogin.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <algorithm>

namespace tavigo {

namespace {

const QString kEntryFileName = QStringLiteral("com.kelvane.tavigo.desktop");

// Quotes one Exec argument by the desktop entry rules: reserved characters force double quotes,
// inside which " ` $ \ are escaped; then the string-value escaping doubles every backslash, and
// field codes are escaped as %%.
QString execArgument(const QString& argument) {
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    const bool needsQuotes = std::any_of(argument.begin(), argument.end(),
                                         [](QChar character) { return reserved.contains(character); });
    QString quoted;
    for (QChar character : argument) {
        if (needsQuotes && QStringView(u"\"`$\\").contains(character)) {
            quoted += u'\\';
        }
        quoted += character;
    }
    if (needsQuotes) {
        quoted = u'"' + quoted + u'"';
    }
    return quoted.replace(u'\\', QStringLiteral("\\\\")).replace(u'%', QStringLiteral("%%"));
}

bool isHiddenEntry(const QByteArray& text) {
    bool inMainGroup = false;
    for (const QByteArray& rawLine : text.split('\n')) {
        const QByteArray line = rawLine.trimmed();
        if (line.startsWith('[')) {
            inMainGroup = line == "[Desktop Entry]";
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (inMainGroup && equals > 0 && line.left(equals).trimmed() == "Hidden") {
            return line.mid(equals + 1).trimmed() == "true";
        }
    }
    return false;
}

}  // namespace

QuorLaunchAtLogin::QuorLaunchAtLogin(QString autostartFolder, QString executablePath)
    : autostartFolder_(std::move(autostartFolder)), executablePath_(std::move(executablePath)) {}

QString QuorLaunchAtLogin::userAutostartFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/autostart");
}

QString QuorLaunchAtLogin::entryPath() const {
    return QDir(autostartFolder_).filePath(kEntryFileName);
}

bool QuorLaunchAtLogin::isEnabled() const {
    QFile entry(entryPath());
    return entry.open(QIODevice::ReadOnly) && !isHiddenEntry(entry.readAll());
}

bool QuorLaunchAtLogin::setEnabled(bool enabled) const {
    if (!enabled) {
        return !QFile::exists(entryPath()) || QFile::remove(entryPath());
    }
    if (!QDir().mkpath(autostartFolder_)) {
        return false;
    }
    QSaveFile entry(entryPath());
    return entry.open(QIODevice::WriteOnly) && entry.write(entryText()) >= 0 && entry.commit();
}

QByteArray QuorLaunchAtLogin::entryText() const {
    return QStringLiteral(
               "[Desktop Entry]\n"
               "Type=Application\n"
               "Name=Tavigo\n"
               "Comment=Keeps the computer awake\n"
               "Exec=%1\n"
               "Icon=com.kelvane.tavigo\n"
               "Terminal=false\n"
               "X-GNOME-Autostart-enabled=true\n")
        .arg(execArgument(executablePath_))
        .toUtf8();
}

}  // namespace tavigo
