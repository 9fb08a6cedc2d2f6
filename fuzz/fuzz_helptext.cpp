// SPDX-License-Identifier: MIT
// The help text from arbitrary bytes.
#include "engine/helptext.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string text = engine::HelpText(bytes);
    // Line ends become single LFs, so the text never grows and holds no CR; the other bytes
    // stay as they were.
    if (text.size() > size || text.find('\r') != std::string::npos)
        __builtin_trap();
    std::string others;
    for (const char c : bytes) {
        if (c != '\r' && c != '\n')
            others += c;
    }
    std::string textOthers;
    for (const char c : text) {
        if (c != '\n')
            textOthers += c;
    }
    if (others != textOthers)
        __builtin_trap();
    return 0;
}
