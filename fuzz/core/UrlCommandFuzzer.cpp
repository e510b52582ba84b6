// Feeds arbitrary text to the URL command parser, read once as UTF-8 and once as raw UTF-16 (which
// reaches unpaired surrogates), and checks the promises a caller relies on: no crash, and every span
// within its bounds.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "core/url/WakeURLCommand.h"

namespace {

using tavigo::WakeSessionMode;
using tavigo::WakeURLCommand;

void check(const std::optional<WakeURLCommand>& command) {
    if (!command) {
        return;
    }
    if (const auto* extend = command->as<WakeURLCommand::Extend>()) {
        if (extend->seconds < WakeURLCommand::minimumSpanSeconds ||
            extend->seconds > WakeURLCommand::maximumExtendSeconds) {
            __builtin_trap();
        }
    }
    if (const auto* start = command->as<WakeURLCommand::Start>()) {
        const auto* duration = start->mode.as<WakeSessionMode::Duration>();
        if (duration && (duration->seconds < WakeURLCommand::minimumSpanSeconds ||
                         duration->seconds > WakeURLCommand::maximumStartSeconds)) {
            __builtin_trap();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto length = static_cast<qsizetype>(size);
    check(WakeURLCommand::parse(QString::fromUtf8(reinterpret_cast<const char*>(data), length)));

    std::u16string units(size / 2, u'\0');
    std::memcpy(units.data(), data, units.size() * sizeof(char16_t));
    check(WakeURLCommand::parse(QString::fromStdU16String(units)));
    return 0;
}
