#pragma once

#include <QString>

#include "core/Result.h"

namespace tavigo {

// Keeps a second instance from starting where there is no session bus to own a name on: an exclusive
// flock(2) on "com.kelvane.tavigo.lock" in the user's runtime folder, held until the owner is
// destroyed or the process ends (the kernel lets go of it even after a crash, so a stale file never
// locks anyone out). Move-only.
class TavigoInstanceLock {
  public:
    enum class Failure {
        // Another process holds the lock: an instance runs.
        heldElsewhere,
        // The folder or file cannot be used; nothing can be said about other instances.
        unavailable,
    };

    static constexpr auto fileName = "com.kelvane.tavigo.lock";

    static Result<TavigoInstanceLock, Failure> acquire(const QString& runtimeDirectory);
    // $XDG_RUNTIME_DIR, else Qt's runtime location for this user.
    static QString defaultRuntimeDirectory();

    TavigoInstanceLock(TavigoInstanceLock&& other) noexcept;
    TavigoInstanceLock& operator=(TavigoInstanceLock&& other) noexcept;
    ~TavigoInstanceLock();
    TavigoInstanceLock(const TavigoInstanceLock&) = delete;
    TavigoInstanceLock& operator=(const TavigoInstanceLock&) = delete;

  private:
    explicit TavigoInstanceLock(int descriptor) : descriptor_(descriptor) {}

    int descriptor_{-1};
};

}  // namespace tavigo
