// SPDX-License-Identifier: MIT
// The four unit texts and their factors.
#pragma once

#include <string_view>

namespace engine {

inline constexpr std::string_view kOhm = "\u03A9";
inline constexpr std::string_view kKiloOhm = "k\u03A9";
inline constexpr std::string_view kMegaOhm = "M\u03A9";
inline constexpr std::string_view kGigaOhm = "G\u03A9";

// 1, 1000, 10^6 or 10^9; 1 for a text that names no unit.
double UnitFactor(std::string_view unit);

} // namespace engine
