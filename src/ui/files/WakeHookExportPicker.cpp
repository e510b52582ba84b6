#include "ui/files/WakeHookExportPicker.h"

#include <utility>

namespace tavigo {

WakeHookExportPicker::WakeHookExportPicker(WakeFileDialogHook& hook, std::function<QWidget*()> parent)
    : hook_(hook), parent_(std::move(parent)) {}

std::optional<QString> WakeHookExportPicker::chooseSaveLocation(const QString& suggestedFileName) {
    return hook_.chooseSaveLocation(parent_ ? parent_() : nullptr, suggestedFileName);
}

}  // namespace tavigo
