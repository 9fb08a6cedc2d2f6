// SPDX-License-Identifier: MIT
#include "engine/toleranceitems.h"

namespace engine {

std::optional<ColorCode> ToleranceItemCode(std::string_view text)
{
    for (const ToleranceItem& item : kToleranceItems) {
        // The match is exact, blanks included: "  5%" gives kGold, while "5%" gives none.
        if (item.text == text)
            return item.code;
    }
    return std::nullopt;
}

} // namespace engine
