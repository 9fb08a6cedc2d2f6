// SPDX-License-Identifier: MIT
// How every computed decimal value is written: general format, 15 significant digits.
#pragma once

#include <string>
#include <string_view>

namespace engine {

std::string NumberText(double value, std::string_view separator);

// With the user's regional decimal separator, as last set by the ui.
std::string NumberText(double value);

// The ui passes one character (UTF-8); an empty text falls back to ".".
void SetDecimalSeparator(std::string_view separator);

} // namespace engine
