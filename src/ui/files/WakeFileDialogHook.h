#pragma once

#include <QString>
#include <optional>

class QWidget;

namespace tavigo {

// Every file dialog of the interface goes through this one hook, so the app answers with the
// desktop's dialogs and tests answer in advance. Absent means the user cancelled.
class WakeFileDialogHook {
  public:
    virtual ~WakeFileDialogHook() = default;
    // One existing file to open.
    [[nodiscard]] virtual std::optional<QString> chooseExistingFile(QWidget* parent,
                                                                    const QString& title) = 0;
    // Where to save a new file, offering `suggestedFileName` in the user's documents folder.
    [[nodiscard]] virtual std::optional<QString> chooseSaveLocation(QWidget* parent,
                                                                    const QString& suggestedFileName) = 0;
};

}  // namespace tavigo
