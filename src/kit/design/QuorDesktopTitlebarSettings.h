#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <optional>

#include "kit/design/QuorTitlebarPreferences.h"

namespace tavigo {

// Reads GNOME's window-button layout and title-bar double-click action through the desktop portal's
// Settings interface (served by the GNOME, GTK and KDE portals) on the given session bus, without
// blocking: the defaults hold until the answers arrive, and where no portal answers (a bare window
// manager) they stay. Later changes arrive through the portal's SettingChanged signal.
class QuorDesktopTitlebarSettings : public QObject {
    Q_OBJECT

  public:
    explicit QuorDesktopTitlebarSettings(QDBusConnection sessionBus, QObject* parent = nullptr);

    [[nodiscard]] const QuorTitlebarPreferences& preferences() const { return preferences_; }

  signals:
    void preferencesChanged(const tavigo::QuorTitlebarPreferences& preferences);

  private slots:
    void onSettingChanged(const QDBusMessage& message);

  private:
    void read(const QString& key, const QString& method);
    void apply(const QString& key, const std::optional<QString>& value);

    QDBusConnection bus_;
    QuorTitlebarPreferences preferences_;
};

}  // namespace tavigo
