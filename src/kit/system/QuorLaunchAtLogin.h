#pragma once

#include <QString>

namespace tavigo {

// Starts the app when the user logs in, through an XDG autostart entry
// (`<autostart folder>/com.kelvane.tavigo.desktop`) that every desktop session reads.
class QuorLaunchAtLogin {
  public:
    // `autostartFolder` is normally `$XDG_CONFIG_HOME/autostart`; `executablePath` is what the entry runs.
    QuorLaunchAtLogin(QString autostartFolder, QString executablePath);
    // The current user's autostart folder.
    [[nodiscard]] static QString userAutostartFolder();

    // True when the entry exists and is not hidden (a hidden entry is one the user switched off).
    [[nodiscard]] bool isEnabled() const;
    // Writes the entry atomically, or removes it. False when the folder or the file cannot be changed;
    // the caller re-reads `isEnabled` to show the real state.
    bool setEnabled(bool enabled) const;

    [[nodiscard]] QString entryPath() const;

  private:
    [[nodiscard]] QByteArray entryText() const;

    QString autostartFolder_;
    QString executablePath_;
};

}  // namespace tavigo
