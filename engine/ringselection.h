// SPDX-License-Identifier: MIT
// Painting the input rings one by one from the palette, taking the last one back, and Reset.
#pragma once

#include "engine/resistorsform.h"

#include <cstdint>

namespace engine {

inline constexpr std::int32_t kClearRing = -1;

// Paints ring count + 1 with the colour of the square of code, or with kClearRing empties ring
// count; only in the determine mode. Neither looks at a ring's present colour.
void RingColorClick(const ResistorsForm& form, std::int32_t& count, std::int32_t code);

// Empties both resistors and the results box.
void ResetRings(const ResistorsForm& form, std::int32_t& ringCount);

} // namespace engine
