// SPDX-License-Identifier: MIT
#include "engine/job.h"

#include "engine/determineresistance.h"
#include "engine/findstandard.h"

namespace engine {

// Empties the results box and runs the job of the checked mode; only the determine job is handed
// ringCount.
void RunJob(const ResistorsForm& form, const StdValues& stdValues, std::int32_t& ringCount)
{
    form.memoResults->clear();
    if (form.rbResistor->isChecked())
        FindStandard(form, stdValues);
    else
        DetermineResistance(form, ringCount);
}

} // namespace engine
