// SPDX-License-Identifier: MIT
// The user's regional decimal separator.
#pragma once

#include <string>

// One character as UTF-8, or "." where the system gives none or more than one.
std::string SystemDecimalSeparator();
