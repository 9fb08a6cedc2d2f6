// SPDX-License-Identifier: MIT
// Painting the input rings one by one from the palette, taking the last one back, and Reset.
#pragma once

#include "engine/resistorsform.h"

#include <cstdint>

namespace engine {

inline constexpr std::int32_t kClearRing = -1;

// In the determine mode only: a colour code paints the next ring (count + 1) with the colour
// of that palette square, unless four are painted already or the fourth would have no
// tolerance meaning (which the error box says); kClearRing empties the last painted ring (count).
// Neither looks at the colour a ring holds now.
void RingColorClick(const ResistorsForm& form, std::int32_t& count, std::int32_t code);

// Empties both resistors and the results box.
void ResetRings(const ResistorsForm& form, std::int32_t& ringCount);

} // namespace engine
