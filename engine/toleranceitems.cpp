// SPDX-License-Identifier: MIT
#include "engine/toleranceitems.h"

#include "engine/integerentry.h"

#include <algorithm>

namespace engine {

std::optional<ColorCode> ToleranceItemCode(std::string_view item)
{
    if (item == kNoTolerance || item.empty())
        return std::nullopt;
    item.remove_suffix(1); // the percent sign
    item.remove_prefix(std::min(item.find_first_not_of(' '), item.size()));
    return CodeForTolerance(ReadInteger(item));
}

} // namespace engine
