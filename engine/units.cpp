// SPDX-License-Identifier: MIT
#include "engine/units.h"

namespace engine {

double UnitFactor(std::string_view unit)
{
    if (unit == kKiloOhm)
        return 1e3;
    if (unit == kMegaOhm)
        return 1e6;
    if (unit == kGigaOhm)
        return 1e9;
    return 1;
}

} // namespace engine
