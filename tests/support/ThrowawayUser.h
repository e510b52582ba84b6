#pragma once

#include <QString>
#include <QStringList>

namespace tavigo::testing {

// A real local account made with useradd for one test (no home folder, no login shell, a group of its
// own) and removed with userdel when the object goes, however the test ends. Needs root.
class ThrowawayUser {
  public:
    // A fresh account with a random name starting "tvg"; `name`, when given, is used as it is
    // (useradd's checks of the name are relaxed, so that names like "ALL" can be made).
    explicit ThrowawayUser(const QString& name = {});
    ~ThrowawayUser();
    ThrowawayUser(const ThrowawayUser&) = delete;
    ThrowawayUser& operator=(const ThrowawayUser&) = delete;

    [[nodiscard]] bool isValid() const { return uid_ != 0; }
    [[nodiscard]] const QString& failure() const { return failure_; }
    [[nodiscard]] const QString& name() const { return name_; }
    [[nodiscard]] quint32 uid() const { return uid_; }
    // The command line that runs `commandLine` as this user (real and effective ids, no supplementary
    // groups), through setpriv.
    [[nodiscard]] QStringList commandAs(const QStringList& commandLine) const;

  private:
    QString name_;
    quint32 uid_{};
    quint32 gid_{};
    QString failure_;
};

}  // namespace tavigo::testing
