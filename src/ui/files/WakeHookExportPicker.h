#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

#include "controller/seams/WakeExportLocationPicker.h"
#include "ui/files/WakeFileDialogHook.h"

namespace tavigo {

// The controller's export picker answered by the interface's file dialog hook, over whichever window
// `parent` names at the moment of the export (none while no window is open).
class WakeHookExportPicker final : public WakeExportLocationPicker {
  public:
    WakeHookExportPicker(WakeFileDialogHook& hook, std::function<QWidget*()> parent);
    [[nodiscard]] std::optional<QString> chooseSaveLocation(const QString& suggestedFileName) override;

  private:
    WakeFileDialogHook& hook_;
    std::function<QWidget*()> parent_;
};

}  // namespace tavigo
