#include "platform/environment/RunningAppsReader.h"

#include <algorithm>
#include <map>

#include "platform/environment/SortByName.h"
#include "platform/environment/SystemFiles.h"

namespace tavigo {

namespace {

const QByteArray kLaunchedFileKey = QByteArrayLiteral("GIO_LAUNCHED_DESKTOP_FILE=");
const QByteArray kLaunchedPidKey = QByteArrayLiteral("GIO_LAUNCHED_DESKTOP_FILE_PID=");

// Undoes systemd's unit-name escaping ("\x2d" for "-").
QString unescapeUnitName(QStringView text) {
    QString result;
    result.reserve(text.size());
    for (qsizetype index = 0; index < text.size(); ++index) {
        bool ok = false;
        const int code = index + 3 < text.size() && text.mid(index, 2) == u"\\x"
                             ? text.mid(index + 2, 2).toInt(&ok, 16)
                             : 0;
        if (ok) {
            result.append(QChar(code));
            index += 3;
        } else {
            result.append(text[index]);
        }
    }
    return result;
}

std::optional<QString> launchedDesktopId(const QByteArray& environment, qint32 pid) {
    std::optional<QByteArray> file;
    bool pidMatches = false;
    for (const QByteArray& entry : environment.split('\0')) {
        if (entry.startsWith(kLaunchedFileKey)) {
            file = entry.mid(kLaunchedFileKey.size());
        } else if (entry.startsWith(kLaunchedPidKey)) {
            pidMatches = entry.mid(kLaunchedPidKey.size()).toLongLong() == pid;
        }
    }
    if (!file || !pidMatches || !file->endsWith(".desktop")) {
        return std::nullopt;
    }
    const QString name = QFile::decodeName(file->mid(file->lastIndexOf('/') + 1));
    return name.chopped(8);
}

std::optional<QString> desktopEntryName(const QByteArray& text) {
    bool inMainGroup = false;
    for (const QByteArray& rawLine : text.split('\n')) {
        const QByteArray line = rawLine.trimmed();
        if (line.startsWith('[')) {
            inMainGroup = line == "[Desktop Entry]";
        } else if (inMainGroup && line.startsWith("Name") && line.mid(4).trimmed().startsWith('=')) {
            return QString::fromUtf8(line.mid(line.indexOf('=') + 1).trimmed());
        }
    }
    return std::nullopt;
}

bool isProcessFolder(const QString& name) {
    return !name.isEmpty() && std::all_of(name.begin(), name.end(), [](QChar c) { return c.isDigit(); });
}

}  // namespace

std::optional<QString> desktopIdOfUnit(QStringView unit) {
    if (!unit.startsWith(u"app-")) {
        return std::nullopt;
    }
    QStringView body = unit.mid(4);
    if (body.endsWith(u".scope")) {
        body.chop(6);
        const qsizetype instance = body.lastIndexOf(u'-');
        if (instance <= 0) {
            return std::nullopt;
        }
        body.truncate(instance);
    } else if (body.endsWith(u".service")) {
        body.chop(8);
        if (const qsizetype instance = body.indexOf(u'@'); instance >= 0) {
            body.truncate(instance);
        }
    } else {
        return std::nullopt;
    }
    // An unescaped dash separates the launcher from the id.
    if (const qsizetype launcher = body.indexOf(u'-'); launcher >= 0) {
        body = body.mid(launcher + 1);
    }
    if (body.isEmpty()) {
        return std::nullopt;
    }
    return unescapeUnitName(body);
}

std::optional<QString> desktopIdOfCgroup(QByteArrayView cgroupText) {
    for (const QByteArray& line : QByteArray(cgroupText.data(), cgroupText.size()).split('\n')) {
        if (!line.startsWith("0::") && !line.contains(":name=systemd:")) {
            continue;
        }
        const QByteArray unit = line.mid(line.lastIndexOf('/') + 1).trimmed();
        if (std::optional<QString> id = desktopIdOfUnit(QString::fromUtf8(unit))) {
            return id;
        }
    }
    return std::nullopt;
}

RunningAppsReader::RunningAppsReader(QString procfsRoot, QStringList applicationFolders)
    : procfsRoot_(std::move(procfsRoot)), applicationFolders_(std::move(applicationFolders)) {}

std::optional<QString> RunningAppsReader::desktopIdOfProcess(qint32 pid) const {
    const QString folder = procfsRoot_ + u'/' + QString::number(pid);
    const std::optional<QByteArray> cgroup = systemfiles::readFile(folder + QStringLiteral("/cgroup"));
    if (!cgroup) {
        return std::nullopt;
    }
    if (std::optional<QString> id = desktopIdOfCgroup(*cgroup)) {
        return id;
    }
    // Only processes of a login session can have been launched by the desktop.
    if (!cgroup->contains("/user.slice/")) {
        return std::nullopt;
    }
    const std::optional<QByteArray> environment = systemfiles::readFile(folder + QStringLiteral("/environ"));
    return environment ? launchedDesktopId(*environment, pid) : std::nullopt;
}

QString RunningAppsReader::displayName(const QString& desktopId) {
    if (const auto known = names_.constFind(desktopId); known != names_.constEnd()) {
        return *known;
    }
    QString name = desktopId;
    for (const QString& folder : applicationFolders_) {
        const std::optional<QByteArray> entry =
            systemfiles::readFile(folder + u'/' + desktopId + QStringLiteral(".desktop"));
        if (entry) {
            name = desktopEntryName(*entry).value_or(desktopId);
            break;
        }
    }
    names_.insert(desktopId, name);
    return name;
}

RunningApps RunningAppsReader::read(std::optional<qint32> frontmostPid) {
    std::map<QString, qint32> lowestPidById;
    for (const QString& entry : systemfiles::folderEntries(procfsRoot_)) {
        if (!isProcessFolder(entry)) {
            continue;
        }
        const qint32 pid = entry.toInt();
        if (const std::optional<QString> id = desktopIdOfProcess(pid)) {
            const auto [slot, inserted] = lowestPidById.emplace(*id, pid);
            slot->second = std::min(slot->second, pid);
        }
    }
    RunningApps result;
    if (frontmostPid) {
        result.frontmostBundleID = desktopIdOfProcess(*frontmostPid);
    }
    for (const auto& [id, pid] : lowestPidById) {
        result.apps.push_back({id, displayName(id), pid, result.frontmostBundleID == id});
    }
    sortByName(result.apps);
    return result;
}

}  // namespace tavigo
