// Feeds arbitrary bytes to the state file reader: it must return a state or an error, never crash.
// A state that reads must also survive writing and reading again unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "core/store/WakePersistedState.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const tavigo::JsonResult<tavigo::WakePersistedState> state =
        tavigo::WakePersistedState::fromFileText(text);
    if (state.ok()) {
        const tavigo::JsonResult<tavigo::WakePersistedState> again =
            tavigo::WakePersistedState::fromFileText(state->toFileText());
        if (!again.ok() || !(*again == *state)) {
            std::abort();
        }
    }
    return 0;
}
