#pragma once

#include <QString>

#include "core/Result.h"
#include "platform/power/DesktopInhibition.h"

namespace tavigo {

// One way of asking the desktop session not to go idle or not to suspend. Desktops differ in which
// interface they serve, so the service keeps an ordered list of these per purpose and uses the first
// one that is available and grants the request.
class DesktopInhibitor {
  public:
    virtual ~DesktopInhibitor() = default;

    // Name for log lines: the bus name of the peer.
    [[nodiscard]] virtual QString peerName() const = 0;
    // Whether the peer runs in this session right now.
    [[nodiscard]] virtual bool isAvailable() const = 0;
    // Asks the peer to inhibit on behalf of `who` because of `why`; the error text when it refuses.
    [[nodiscard]] virtual Result<DesktopInhibition, QString> inhibit(const QString& who,
                                                                     const QString& why) const = 0;
};

}  // namespace tavigo
