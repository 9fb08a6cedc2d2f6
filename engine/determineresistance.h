// SPDX-License-Identifier: MIT
// The determine job: three or four painted rings decoded into their meanings and a value.
#pragma once

#include "engine/resistorsform.h"

#include <cstdint>

namespace engine {

// Sets ringCount to 0 on every path, the refusals included, so that the next palette press
// paints ring 1 again.
void DetermineResistance(const ResistorsForm& form, std::int32_t& ringCount);

} // namespace engine
