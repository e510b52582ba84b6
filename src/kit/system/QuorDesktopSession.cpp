#include "kit/system/QuorDesktopSession.h"

namespace tavigo {

QuorDesktopSession QuorDesktopSession::fromEnvironment(const QProcessEnvironment& environment) {
    const bool wayland =
        !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty() ||
        environment.value(QStringLiteral("XDG_SESSION_TYPE")).compare(u"wayland", Qt::CaseInsensitive) == 0;
    return QuorDesktopSession{
        .x11Display = environment.value(QStringLiteral("DISPLAY")),
        .wayland = wayland,
        .desktopNames =
            environment.value(QStringLiteral("XDG_CURRENT_DESKTOP")).split(u':', Qt::SkipEmptyParts),
    };
}

}  // namespace tavigo
