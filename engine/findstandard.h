// SPDX-License-Identifier: MIT
// The find job: a typed value to the nearest standard resistor and its four rings.
#pragma once

#include "engine/resistorsform.h"
#include "engine/stdvalues.h"

namespace engine {

// Entries outside this range are refused like non-positive ones: beyond it the normalising
// factor or the result in ohms would leave the double range.
inline constexpr double kSmallestEntry = 1e-300;
inline constexpr double kLargestEntry = 1e300;

void FindStandard(const ResistorsForm& form, const StdValues& stdValues);

} // namespace engine
