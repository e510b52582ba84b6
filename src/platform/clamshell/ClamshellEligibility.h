#pragma once

namespace tavigo {

// Whether closed-display mode may start on this machine right now.
enum class ClamshellEligibility { eligible, blockedNoACPower, blockedThermal, notApplicableDesktop };

}  // namespace tavigo
