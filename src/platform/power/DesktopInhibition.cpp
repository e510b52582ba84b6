#include "platform/power/DesktopInhibition.h"

#include <utility>

#include "platform/dbus/DbusPeer.h"

namespace tavigo {

DesktopInhibition::DesktopInhibition(QDBusConnection bus, QDBusMessage release)
    : bus_(std::move(bus)), release_(std::move(release)) {}

DesktopInhibition::DesktopInhibition(DesktopInhibition&& other) noexcept
    : bus_(other.bus_), release_(std::exchange(other.release_, std::nullopt)) {}

DesktopInhibition& DesktopInhibition::operator=(DesktopInhibition&& other) noexcept {
    if (this != &other) {
        release();
        bus_ = other.bus_;
        release_ = std::exchange(other.release_, std::nullopt);
    }
    return *this;
}

DesktopInhibition::~DesktopInhibition() {
    release();
}

void DesktopInhibition::release() {
    if (release_) {
        // Waiting for the answer keeps a release from overtaking the next inhibit of the same peer.
        (void)callDbusPeer(bus_, *release_);
        release_.reset();
    }
}

}  // namespace tavigo
