// SPDX-License-Identifier: MIT
// Reading a number typed by the user.
#pragma once

#include <optional>
#include <string_view>

namespace engine {

// Leading spaces, a sign, then "Inf", "Nan" (any case) or a numeral whose digit runs may be
// empty, though it may not end right after its E; nothing after it. Empty when the text is not
// a number or longer than 255 bytes.
std::optional<double> ReadNumber(std::string_view text);

// The value field: its first comma stands for a point; an empty or non-numeric text is 0.
double ReadResistanceEntry(std::string_view text);

} // namespace engine
