// SPDX-License-Identifier: MIT
// The determine job: three or four painted rings decoded into their meanings and a value.
#pragma once

#include "engine/resistorsform.h"

#include <cstdint>

namespace engine {

// Sets ringCount to 0 on every path past the first check, the refusals included.
void DetermineResistance(const ResistorsForm& form, std::int32_t& ringCount);

} // namespace engine
