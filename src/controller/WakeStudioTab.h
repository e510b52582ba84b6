#pragma once

namespace tavigo {

// The studio window's tabs, in the order they are shown.
enum class WakeStudioTab { dashboard, triggers, inspector, history, settings };

}  // namespace tavigo
