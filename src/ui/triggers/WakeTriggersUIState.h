#pragma once

#include <optional>

#include "core/model/WakeTriggerRule.h"

namespace tavigo {

// What the triggers screen holds of its own: which rule the editor sheet is open for. The sheet is
// open while a rule is being edited or a new one created.
struct WakeTriggersUIState {
    std::optional<WakeTriggerRule> editingRule;
    bool isCreatingNew{};

    [[nodiscard]] bool isEditorOpen() const { return editingRule.has_value() || isCreatingNew; }

    bool operator==(const WakeTriggersUIState&) const = default;
};

}  // namespace tavigo
