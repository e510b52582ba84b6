#pragma once

#include <QString>
#include <QVariantMap>

namespace tavigo {

// What a launcher hands over so that the window it raises may take the focus: the X11 startup
// notification id and the Wayland activation token. Both travel in the platform data of the
// org.freedesktop.Application calls.
struct TavigoActivation {
    QString startupId;
    QString activationToken;

    // From the platform data's "desktop-startup-id" and "activation-token".
    static TavigoActivation fromPlatformData(const QVariantMap& platformData);
    // From this process's DESKTOP_STARTUP_ID and XDG_ACTIVATION_TOKEN, as a launcher set them.
    static TavigoActivation fromEnvironment();
    // Only the ids that are set.
    [[nodiscard]] QVariantMap platformData() const;

    bool operator==(const TavigoActivation&) const = default;
};

}  // namespace tavigo
