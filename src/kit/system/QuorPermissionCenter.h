#pragma once

#include <QStringList>
#include <optional>

#include "kit/system/QuorDesktopSession.h"
#include "kit/system/QuorSystemPermissionKind.h"

namespace tavigo {

// Answers whether the app may synthesise input and read the screen, and opens the desktop's settings.
// Nothing is cached: every call asks the session again.
class QuorPermissionCenter {
  public:
    explicit QuorPermissionCenter(QuorDesktopSession session);

    // True in an X11 session whose display offers the XTEST extension (synthetic pointer and key
    // events). Linux has no consent dialog for this, so `prompt` shows nothing and changes nothing.
    [[nodiscard]] bool isAccessibilityGranted(bool prompt) const;
    // True in an X11 session (any client may read the screen); Wayland allows it only through a
    // per-capture portal dialog, which is not a standing grant.
    [[nodiscard]] bool isScreenRecordingGranted() const;

    // The command that opens the desktop's settings for `kind`; absent on desktops the kit does not know.
    [[nodiscard]] std::optional<QStringList> settingsCommand(QuorSystemPermissionKind kind) const;
    // Starts that command detached; does nothing where there is none.
    void openSystemSettings(QuorSystemPermissionKind kind) const;

  private:
    QuorDesktopSession session_;
};

}  // namespace tavigo
