#include "app/TavigoCommandName.h"

#include <QDir>
#include <QFile>

namespace tavigo {

namespace {

constexpr qsizetype kLongestName = 80;

QByteArray readProcessFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

QString tavigoCommandName(const QStringList& command) {
    const QString joined = command.join(u' ');
    return joined.size() <= kLongestName ? joined : joined.left(kLongestName - 1) + u'…';
}

std::optional<QString> runningCommandName(int processID, const QString& procfsRoot) {
    const QString folder = procfsRoot + u'/' + QString::number(processID);
    if (processID <= 0 || !QDir(folder).exists()) {
        return std::nullopt;
    }
    QStringList words;
    for (const QByteArray& word : readProcessFile(folder + QStringLiteral("/cmdline")).split('\0')) {
        if (!word.isEmpty()) {
            words << QString::fromLocal8Bit(word);
        }
    }
    if (words.isEmpty()) {
        words << QString::fromLocal8Bit(readProcessFile(folder + QStringLiteral("/comm")).trimmed());
    }
    return tavigoCommandName(words);
}

}  // namespace tavigo
