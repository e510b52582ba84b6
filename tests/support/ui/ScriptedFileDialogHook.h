#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <optional>

#include "ui/files/WakeFileDialogHook.h"

namespace tavigo::testing {

// Answers file dialogs from a queue the test fills in advance (nothing queued: the user cancelled)
// and remembers what each dialog was asked.
class ScriptedFileDialogHook final : public WakeFileDialogHook {
  public:
    void answer(std::optional<QString> path) { answers_.push_back(std::move(path)); }

    std::optional<QString> chooseExistingFile(QWidget* /*parent*/, const QString& title) override {
        openTitles.append(title);
        return next();
    }
    std::optional<QString> chooseSaveLocation(QWidget* /*parent*/,
                                              const QString& suggestedFileName) override {
        suggestedNames.append(suggestedFileName);
        return next();
    }

    QStringList openTitles;
    QStringList suggestedNames;

  private:
    std::optional<QString> next() {
        if (answers_.empty()) {
            return std::nullopt;
        }
        auto path = std::move(answers_.front());
        answers_.pop_front();
        return path;
    }

    std::deque<std::optional<QString>> answers_;
};

}  // namespace tavigo::testing
