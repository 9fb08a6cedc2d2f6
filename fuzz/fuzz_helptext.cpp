// SPDX-License-Identifier: MIT
// The help text's lines from arbitrary bytes.
#include "engine/helptext.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto lines
        = engine::SplitHelpLines(std::string_view(reinterpret_cast<const char*>(data), size));
    std::size_t total = 0;
    for (const auto& line : lines) {
        if (line.find_first_of("\r\n") != std::string_view::npos)
            __builtin_trap();
        total += line.size();
    }
    if (total > size || lines.size() > size)
        __builtin_trap();
    return 0;
}
