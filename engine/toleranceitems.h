// SPDX-License-Identifier: MIT
// The items of the tolerance drop-down and the fourth ring each of them asks for.
#pragma once

#include "engine/colorcode.h"

#include <array>
#include <optional>
#include <string_view>

namespace engine {

struct ToleranceItem
{
    std::string_view text;
    std::optional<ColorCode> code; // of the fourth ring; none for no fourth ring
};

// No fourth ring.
inline constexpr std::string_view kNoTolerance = "-----";

// The one-digit items begin with two blanks, so that the percent signs line up.
inline constexpr std::array<ToleranceItem, 8> kToleranceItems { {
    { "  1%", kBrown },
    { "  2%", kRed },
    { "  3%", kOrange },
    { "  4%", kYellow },
    { "  5%", kGold },
    { "10%", kSilver },
    { "20%", kBlack },
    { kNoTolerance, std::nullopt },
} };

// The code of the fourth ring for an item's text; none for kNoTolerance and for a text that is
// no item.
std::optional<ColorCode> ToleranceItemCode(std::string_view text);

} // namespace engine
