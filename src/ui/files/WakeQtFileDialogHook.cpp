#include "ui/files/WakeQtFileDialogHook.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

namespace tavigo {

namespace {

std::optional<QString> chosen(const QString& path) {
    if (path.isEmpty()) {
        return std::nullopt;
    }
    return path;
}

}  // namespace

std::optional<QString> WakeQtFileDialogHook::chooseExistingFile(QWidget* parent, const QString& title) {
    return chosen(QFileDialog::getOpenFileName(parent, title, QDir::homePath()));
}

std::optional<QString> WakeQtFileDialogHook::chooseSaveLocation(QWidget* parent,
                                                                const QString& suggestedFileName) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return chosen(QFileDialog::getSaveFileName(parent, {}, QDir(folder).filePath(suggestedFileName)));
}

}  // namespace tavigo
