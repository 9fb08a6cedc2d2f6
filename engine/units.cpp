// SPDX-License-Identifier: MIT
#include "engine/units.h"

namespace engine {

std::optional<std::size_t> UnitPosition(std::string_view text)
{
    for (std::size_t i = 0; i < kUnits.size(); ++i) {
        if (kUnits[i].text == text)
            return i;
    }
    return std::nullopt;
}

double UnitFactor(std::string_view text)
{
    const auto position = UnitPosition(text);
    return position ? kUnits[*position].factor : 1;
}

Quantity InNaturalUnit(double ohms)
{
    // Runs from the largest unit down and stops before ohm. 4700 fails at 10^9 and 10^6 and
    // returns 4.7 with kKiloOhm; 0.5, zero and negative values fall through to ohm.
    for (std::size_t i = kUnits.size() - 1; i > 0; --i) {
        if (ohms >= kUnits[i].factor)
            return { ohms / kUnits[i].factor, kUnits[i].text };
    }
    return { ohms, kOhm };
}

} // namespace engine
