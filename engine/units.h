// SPDX-License-Identifier: MIT
// The four units, in ascending order, each 1000 times the one before.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace engine {

struct Unit
{
    std::string_view text;
    double factor; // ohms in one of it
};

inline constexpr std::array<Unit, 4> kUnits { {
    { "\u03A9", 1 },
    { "k\u03A9", 1e3 },
    { "M\u03A9", 1e6 },
    { "G\u03A9", 1e9 },
} };

inline constexpr std::string_view kOhm = kUnits[0].text;
inline constexpr std::string_view kKiloOhm = kUnits[1].text;
inline constexpr std::string_view kMegaOhm = kUnits[2].text;
inline constexpr std::string_view kGigaOhm = kUnits[3].text;

// The ratio of neighbouring units.
inline constexpr double kUnitStep = 1000;

// The unit's position in kUnits; none for a text that names no unit.
std::optional<std::size_t> UnitPosition(std::string_view text);

// 1, 1000, 10^6 or 10^9; 1 for a text that names no unit.
double UnitFactor(std::string_view text);

struct Quantity
{
    double value;
    std::string_view unit;
};

// The largest unit in which ohms is at least 1 (ohm itself below that).
Quantity InNaturalUnit(double ohms);

} // namespace engine
