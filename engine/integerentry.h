// SPDX-License-Identifier: MIT
// Reading a text as a signed 32-bit integer, with the base prefixes $, x, 0x, % and &.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Throws ConversionError with InvalidIntegerMessage(text).
std::int32_t ReadInteger(std::string_view text);

// "<text>" is an invalid integer; a very long text is quoted by its start only, and control
// characters are shown as U+FFFD.
std::string InvalidIntegerMessage(std::string_view text);

} // namespace engine
