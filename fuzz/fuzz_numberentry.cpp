// SPDX-License-Identifier: MIT
// The typed value: any text is a number or not, never a crash.
#include "engine/numberentry.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto value = engine::ReadNumber(text);
    const double entry = engine::ReadResistanceEntry(text);
    // Without a comma the entry is the number itself, or 0 for a text that is none.
    if (text.find(',') == std::string_view::npos) {
        const double expected = value.value_or(0.0);
        if (!(std::isnan(expected) ? std::isnan(entry) : entry == expected))
            __builtin_trap();
    }
    return 0;
}
