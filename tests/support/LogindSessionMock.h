#pragma once

#include <QDBusConnection>
#include <QStringList>
#include <optional>

#include "DbusMockService.h"

namespace tavigo::testing {

// python-dbusmock's logind on a private system bus with seat0, user 1000 and its active login session
// "c1". The template hands out real inhibitor descriptors, so what a process holds shows in
// ListInhibitors until it closes them or ends.
class LogindSessionMock {
  public:
    static constexpr auto sessionId = "c1";

    explicit LogindSessionMock(const QString& systemBusAddress);

    [[nodiscard]] bool isReady() const { return ready_; }
    [[nodiscard]] QString failure() const { return logind_.failure(); }
    [[nodiscard]] const DbusMockService& service() const { return logind_; }

    // What a screen locker tells logind when it locks or unlocks the session.
    void setLockedHint(bool locked) const;
    // What each blocking inhibitor taken by `who` inhibits ("sleep:idle", ...), sorted.
    [[nodiscard]] QStringList blocksHeldBy(const QString& who) const;

  private:
    DbusMockService logind_;
    bool ready_{};
};

}  // namespace tavigo::testing
