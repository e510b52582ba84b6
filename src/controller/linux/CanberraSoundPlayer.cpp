#include "controller/linux/CanberraSoundPlayer.h"

#include <canberra.h>

#include <optional>

#include "kit/logging/QuorAppLogger.h"
#include "platform/library/SharedLibrary.h"

namespace tavigo {

namespace {

struct CanberraLibrary {
    decltype(&ca_context_create) contextCreate{};
    decltype(&ca_context_change_props) contextChangeProps{};
    decltype(&ca_context_play) contextPlay{};
    decltype(&ca_context_destroy) contextDestroy{};
};

std::optional<CanberraLibrary> loadCanberra(QuorAppLogger* logger) {
    SharedLibrary library("libcanberra.so.0");
    CanberraLibrary canberra;
    if (library.resolve("ca_context_create", canberra.contextCreate) &&
        library.resolve("ca_context_change_props", canberra.contextChangeProps) &&
        library.resolve("ca_context_play", canberra.contextPlay) &&
        library.resolve("ca_context_destroy", canberra.contextDestroy)) {
        return canberra;
    }
    if (logger != nullptr) {
        logger->warn(QStringLiteral("Session sounds are off: %1").arg(library.failure()),
                     QStringLiteral("session"));
    }
    return std::nullopt;
}

// Loaded by the first sound of the process; null when libcanberra or one of its functions is missing.
const CanberraLibrary* canberraLibrary(QuorAppLogger* logger) {
    static const std::optional<CanberraLibrary> canberra = loadCanberra(logger);
    return canberra ? &*canberra : nullptr;
}

}  // namespace

CanberraSoundPlayer::CanberraSoundPlayer(QuorAppLogger* logger) : logger_(logger) {}

CanberraSoundPlayer::~CanberraSoundPlayer() {
    if (context_ != nullptr) {
        canberraLibrary(logger_)->contextDestroy(context_);
    }
}

void CanberraSoundPlayer::play(WakeSound sound) {
    ca_context* const playing = context();
    if (playing == nullptr) {
        return;
    }
    const char* event = sound == WakeSound::sessionStarted ? "complete" : "power-unplug";
    // Fails quietly without a sound server; the sound is then simply not heard.
    canberraLibrary(logger_)->contextPlay(playing, 0, CA_PROP_EVENT_ID, event, nullptr);
}

ca_context* CanberraSoundPlayer::context() {
    if (contextTried_) {
        return context_;
    }
    contextTried_ = true;
    const CanberraLibrary* canberra = canberraLibrary(logger_);
    if (canberra == nullptr || canberra->contextCreate(&context_) != CA_SUCCESS) {
        context_ = nullptr;
        return nullptr;
    }
    canberra->contextChangeProps(context_, CA_PROP_APPLICATION_NAME, "Tavigo", CA_PROP_APPLICATION_ID,
                                 "com.kelvane.tavigo", nullptr);
    return context_;
}

}  // namespace tavigo
