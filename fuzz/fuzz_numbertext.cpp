// SPDX-License-Identifier: MIT
// Number text for any 64-bit pattern: read back, it gives the value to 15 significant digits.
#include "engine/numberentry.h"
#include "engine/numbertext.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < sizeof(double) + 1)
        return 0;
    double value;
    std::memcpy(&value, data, sizeof value);
    const char* const separators[] = { ".", ",", "\u066B" };
    const std::string separator = separators[data[sizeof value] % 3];

    const std::string text = engine::NumberText(value, separator);
    if (text.size() > 25)
        __builtin_trap();
    std::string readable = text;
    if (const auto at = readable.find(separator); at != std::string::npos)
        readable.replace(at, separator.size(), ".");
    const auto back = engine::ReadNumber(readable);
    if (!back)
        __builtin_trap();
    if (std::isnan(value)) {
        if (!std::isnan(*back))
            __builtin_trap();
        return 0;
    }
    // Near the largest double the 15-digit text lies beyond it and reads back as infinity.
    if (std::isinf(*back) && !std::isinf(value)) {
        if (std::fabs(value) <= 1.79769313486231e308)
            __builtin_trap();
        return 0;
    }
    if (std::fabs(*back - value) > 5.2e-15 * std::fabs(value))
        __builtin_trap();
    if (engine::NumberText(*back, separator) != text)
        __builtin_trap();
    return 0;
}
