// SPDX-License-Identifier: MIT
// The standard value table from arbitrary bytes: values or a platform error, never a crash.
#include "engine/errors.h"
#include "engine/stdvalues.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    engine::StdValues table {};
    try {
        engine::ParseStdValues(table, std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const engine::PlatformError&) {
    }
    // The search works on whatever the table holds.
    if (engine::NearestStdValue(46, table) < 0 && table[0] >= 0)
        __builtin_trap();
    return 0;
}
