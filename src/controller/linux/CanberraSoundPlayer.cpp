#include "controller/linux/CanberraSoundPlayer.h"

#include <canberra.h>

namespace tavigo {

CanberraSoundPlayer::CanberraSoundPlayer() {
    if (ca_context_create(&context_) != CA_SUCCESS) {
        context_ = nullptr;
        return;
    }
    ca_context_change_props(context_, CA_PROP_APPLICATION_NAME, "Tavigo", CA_PROP_APPLICATION_ID,
                            "com.kelvane.tavigo", nullptr);
}

CanberraSoundPlayer::~CanberraSoundPlayer() {
    if (context_ != nullptr) {
        ca_context_destroy(context_);
    }
}

void CanberraSoundPlayer::play(WakeSound sound) {
    if (context_ == nullptr) {
        return;
    }
    const char* event = sound == WakeSound::sessionStarted ? "complete" : "power-unplug";
    // Fails quietly without a sound server; the sound is then simply not heard.
    ca_context_play(context_, 0, CA_PROP_EVENT_ID, event, nullptr);
}

}  // namespace tavigo
