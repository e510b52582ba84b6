#pragma once

#include <QDBusConnection>
#include <QString>

#include "core/Result.h"

namespace tavigo {

// What to ask logind for: `what` is a colon-separated list ("sleep:idle"), `mode` "block" or "delay".
struct LogindInhibitRequest {
    QString what;
    QString who;
    QString why;
    QString mode;

    bool operator==(const LogindInhibitRequest&) const = default;
};

// One logind inhibitor lock, owned as the file descriptor logind handed out: the lock lasts exactly as
// long as the descriptor is open. Closing it releases the lock, and so does the kernel when the
// process dies, so a crash can never leave the machine unable to sleep.
class LogindInhibitor {
  public:
    // Whether logind runs on `systemBus`.
    [[nodiscard]] static bool isAvailable(const QDBusConnection& systemBus);
    // Asks logind for a lock; the error text when logind is missing or refuses.
    [[nodiscard]] static Result<LogindInhibitor, QString> take(const QDBusConnection& systemBus,
                                                               const LogindInhibitRequest& request);

    LogindInhibitor(LogindInhibitor&& other) noexcept;
    LogindInhibitor& operator=(LogindInhibitor&& other) noexcept;
    LogindInhibitor(const LogindInhibitor&) = delete;
    LogindInhibitor& operator=(const LogindInhibitor&) = delete;
    ~LogindInhibitor();

  private:
    explicit LogindInhibitor(int descriptor) : descriptor_(descriptor) {}

    int descriptor_{-1};
};

}  // namespace tavigo
