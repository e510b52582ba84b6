#pragma once

#include "ui/files/WakeFileDialogHook.h"

namespace tavigo {

// The desktop's own file dialogs (through the platform theme: the portal on Flatpak and GNOME, KDE's
// dialogs under Plasma).
class WakeQtFileDialogHook final : public WakeFileDialogHook {
  public:
    [[nodiscard]] std::optional<QString> chooseExistingFile(QWidget* parent, const QString& title) override;
    [[nodiscard]] std::optional<QString> chooseSaveLocation(QWidget* parent,
                                                            const QString& suggestedFileName) override;
};

}  // namespace tavigo
