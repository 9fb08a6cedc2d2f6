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
    // Line ends become single LFs and a NUL the three bytes of U+FFFD, so the text grows only by
    // two bytes a NUL and holds no CR; the other bytes stay as they were.
    std::string others;
    std::size_t nuls = 0;
    for (const char c : bytes) {
        if (c == '\0') {
            others += "\uFFFD";
            ++nuls;
        } else if (c != '\r' && c != '\n') {
            others += c;
        }
    }
    if (text.size() > size + 2 * nuls || text.find('\r') != std::string::npos)
        __builtin_trap();
    std::string textOthers;
    for (const char c : text) {
        if (c != '\n')
            textOthers += c;
    }
    if (others != textOthers)
        __builtin_trap();
    return 0;
}
