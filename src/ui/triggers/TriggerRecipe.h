#pragma once

#include <QString>
#include <QUuid>
#include <array>

#include "core/model/WakeTriggerRule.h"
#include "kit/localization/QuorLanguage.h"

namespace tavigo {

// A one-click rule: the button that adds it and the enabled one-condition rule it adds.
struct TriggerRecipe {
    const char* buttonEnglish;
    const char* buttonTurkish;
    const char* symbol;
    const char* nameEnglish;
    const char* nameTurkish;
    TriggerCondition condition;
    WakePowerPolicy policy;
    int priority;
    double deactivationDelaySeconds;

    [[nodiscard]] QString buttonText(QuorLanguage language) const;
    // The rule under `id`, named in `language` (the language of the moment of the click).
    [[nodiscard]] WakeTriggerRule rule(const QUuid& id, QuorLanguage language) const;
};

// The six recipes, in the order of their buttons.
const std::array<TriggerRecipe, 6>& triggerRecipes();

}  // namespace tavigo
