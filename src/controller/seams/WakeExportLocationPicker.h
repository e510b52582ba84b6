#pragma once

#include <QString>
#include <optional>

namespace tavigo {

// Asks the user where to save an exported file; absent when the user cancelled. The interface layer
// answers with a save dialog, tests answer in advance.
class WakeExportLocationPicker {
  public:
    virtual ~WakeExportLocationPicker() = default;
    [[nodiscard]] virtual std::optional<QString> chooseSaveLocation(const QString& suggestedFileName) = 0;
};

}  // namespace tavigo
