#pragma once

#include <QString>

class QWidget;

namespace tavigo {

// What a launcher handed over with a request to show a window, so that the window may take the
// focus: the X11 startup notification id and the Wayland activation token. Either may be empty.
struct WakeWindowActivation {
    QString startupId;
    QString activationToken;

    bool operator==(const WakeWindowActivation&) const = default;
};

// Raises `window` and asks the window system to make it the active window, presenting the
// launcher's activation so that focus-stealing prevention lets it through.
void activateWindowWith(QWidget& window, const WakeWindowActivation& activation);

}  // namespace tavigo
