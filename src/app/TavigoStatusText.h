#pragma once

#include <QString>

#include "app/TavigoStatus.h"
#include "kit/localization/QuorLanguage.h"

namespace tavigo {

// The human form of `tavigo status`: one "Label: value" line per fact, dates in local time.
QString tavigoStatusText(const TavigoStatus& status, QuorLanguage language);

}  // namespace tavigo
