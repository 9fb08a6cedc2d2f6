// SPDX-License-Identifier: MIT
// The items of the tolerance drop-down and the fourth ring each of them asks for.
#pragma once

#include "engine/colorcode.h"

#include <array>
#include <optional>
#include <string_view>

namespace engine {

// No fourth ring.
inline constexpr std::string_view kNoTolerance = "-----";

// The one-digit items begin with two blanks, so that the percent signs line up.
inline constexpr std::array<std::string_view, 8> kToleranceItems { "  1%", "  2%", "  3%", "  4%",
    "  5%", "10%", "20%", kNoTolerance };

// The code of the fourth ring for an item: none for kNoTolerance, an empty text or a percentage
// without a ring; throws ConversionError for a text that is no percentage.
std::optional<ColorCode> ToleranceItemCode(std::string_view item);

} // namespace engine
