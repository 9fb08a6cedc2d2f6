// SPDX-License-Identifier: MIT
// The table as the supplied resistors.txt fills it: the E24 series of one decade.
#pragma once

#include "engine/stdvalues.h"

inline constexpr engine::StdValues kE24 { 10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30, 33, 36,
    39, 43, 47, 51, 56, 62, 68, 75, 82, 91 };
