#pragma once

#include <optional>
#include <vector>

#include "core/engine/EnvironmentSampleScope.h"
#include "core/model/ActiveWakeSession.h"
#include "core/model/TriggerCondition.h"
#include "core/model/WakeSettings.h"
#include "core/model/WakeTriggerRule.h"

namespace tavigo {

// How often the main loop ticks and what it samples, from what is on screen and running. Both
// decisions are pure: with nothing visible, no session and no live rule there is no periodic work;
// costly samples are taken only when a live rule or a session option asks for them.
struct WakeSamplingPolicy {
    // Seconds between ticks; absent when no periodic tick is needed.
    [[nodiscard]] static std::optional<double> tickIntervalSeconds(
        bool isStudioVisible, bool isPopoverVisible, const std::optional<ActiveWakeSession>& activeSession,
        const std::vector<WakeTriggerRule>& triggers, const WakeSettings& settings,
        bool clamshellGuardActive);

    [[nodiscard]] static EnvironmentSampleScope requiredScope(
        bool isStudioVisible, bool isPopoverVisible, const std::optional<ActiveWakeSession>& activeSession,
        const std::vector<WakeTriggerRule>& triggers, const WakeSettings& settings,
        bool clamshellGuardActive);

    // A rule is live when automation is on, the rule is enabled and it has conditions.
    [[nodiscard]] static bool isLive(const WakeTriggerRule& rule, const WakeSettings& settings);

    // What the monitor must sample to evaluate the condition.
    [[nodiscard]] static EnvironmentSampleScope scopeOf(const TriggerCondition& condition);
};

}  // namespace tavigo
