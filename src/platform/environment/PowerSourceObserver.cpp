#include "platform/environment/PowerSourceObserver.h"

#include "kit/logging/QuorAppLogger.h"

namespace tavigo {

namespace {

// How long to gather the events of one plug or unplug into one call.
constexpr int kGatherMs = 200;

}  // namespace

PowerSourceObserver::PowerSourceObserver(std::unique_ptr<PowerSupplyEventSource> source,
                                         QuorAppLogger* logger)
    : source_(std::move(source)), logger_(logger) {
    pendingCall_.setSingleShot(true);
    pendingCall_.setInterval(kGatherMs);
}

PowerSourceObserver::~PowerSourceObserver() {
    stop();
}

void PowerSourceObserver::start(std::function<void()> onPowerSourceChanged) {
    stop();
    const int descriptor = source_ ? source_->fileDescriptor() : -1;
    if (descriptor < 0) {
        if (logger_ != nullptr) {
            logger_->warn(QStringLiteral("Power source changes are not observed: no udev monitor"),
                          QStringLiteral("power"));
        }
        return;
    }
    for (const PowerSupplyEvent& supply : source_->currentSupplies()) {
        record(supply);
    }
    QObject::connect(&pendingCall_, &QTimer::timeout, std::move(onPowerSourceChanged));
    notifier_ = std::make_unique<QSocketNotifier>(descriptor, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { handleReadable(); });
}

void PowerSourceObserver::stop() {
    notifier_.reset();
    pendingCall_.stop();
    QObject::disconnect(&pendingCall_, &QTimer::timeout, nullptr, nullptr);
    adapterOnline_.clear();
}

bool PowerSourceObserver::record(const PowerSupplyEvent& event) {
    if (!event.isAdapter || !event.online) {
        return false;
    }
    // An adapter never seen before counts as having been offline.
    const bool wasOnline = adapterOnline_.value(event.supplyName, false);
    adapterOnline_.insert(event.supplyName, *event.online);
    return wasOnline != *event.online;
}

void PowerSourceObserver::handleReadable() {
    bool changed = false;
    for (const PowerSupplyEvent& event : source_->takeEvents()) {
        changed = record(event) || changed;
    }
    if (changed && !pendingCall_.isActive()) {
        pendingCall_.start();
    }
}

}  // namespace tavigo
