// SPDX-License-Identifier: MIT
// Integers of the table file and the tolerance: a value or the conversion error.
#include "engine/errors.h"
#include "engine/integerentry.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const std::int32_t value = engine::ReadInteger(text);
        if (engine::ReadInteger(std::to_string(value)) != value)
            __builtin_trap();
    } catch (const engine::ConversionError& error) {
        // The quote is shortened to 60 characters (not bytes), so the message stays readable.
        std::size_t characters = 0;
        for (const char c : std::string_view(error.what()))
            characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        if (characters > 60 + std::string_view("\"…\" is an invalid integer").size())
            __builtin_trap();
    }
    return 0;
}
