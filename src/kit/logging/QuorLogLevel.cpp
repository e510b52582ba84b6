#include "kit/logging/QuorLogLevel.h"

namespace tavigo {

QString quorLogLevelLabel(QuorLogLevel level) {
    return enumToString(level).toUpper();
}

}  // namespace tavigo
