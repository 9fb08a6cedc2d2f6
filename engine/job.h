// SPDX-License-Identifier: MIT
// What Go does: one of the two jobs, by the mode in force.
#pragma once

#include "engine/resistorsform.h"
#include "engine/stdvalues.h"

#include <cstdint>

namespace engine {

// Clears the results box, then finds the standard resistor or determines the resistance.
void RunJob(const ResistorsForm& form, const StdValues& stdValues, std::int32_t& ringCount);

} // namespace engine
