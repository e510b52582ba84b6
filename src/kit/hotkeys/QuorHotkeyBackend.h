#pragma once

#include <QString>
#include <functional>

#include "kit/hotkeys/QuorHotkeyDescriptor.h"

namespace tavigo {

// One way of receiving global shortcuts from the desktop (X11 grabs, the shortcut portal). A back end
// reports a press by calling the handler it was built with, with the identifier the shortcut was
// grabbed under; it never runs any other code of the caller.
class QuorHotkeyBackend {
  public:
    using PressHandler = std::function<void(quint32 id)>;

    virtual ~QuorHotkeyBackend() = default;

    // False when the desktop does not offer this way (no X connection, no portal).
    [[nodiscard]] virtual bool isAvailable() const = 0;
    // Takes the shortcut for `id`; false when the desktop refuses it or the key has no known position.
    // `description` tells the user what the shortcut does where the desktop shows it.
    virtual bool grab(quint32 id, const QuorHotkeyDescriptor& descriptor, const QString& description) = 0;
    // Gives the shortcut of `id` back; an unknown id does nothing.
    virtual void release(quint32 id) = 0;
};

}  // namespace tavigo
