// SPDX-License-Identifier: MIT
// The find job on a fake window with any entry, unit and tolerance: two lines without "Nan" or
// "Inf", or the refusal; never an exception, which would become the error report.
#include "engine/findstandard.h"
#include "engine/numbertext.h"
#include "engine/toleranceitems.h"
#include "engine/units.h"

#include "tests/support/e24.h"
#include "tests/support/fakeform.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

const char* const kSeparators[] = { ",", "." };

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3)
        return 0;
    FakeWindow window;
    window.cbUResistance.selected = engine::kUnits[data[0] % engine::kUnits.size()].text;
    window.cbTolerance.selected
        = engine::kToleranceItems[data[1] % engine::kToleranceItems.size()].text;
    engine::SetDecimalSeparator(kSeparators[data[2] % 2]);
    window.edResistance.value.assign(reinterpret_cast<const char*>(data) + 3, size - 3);
    try {
        engine::FindStandard(window.form, kE24);
    } catch (...) {
        __builtin_trap();
    }
    const auto& lines = window.memoResults.lines;
    if (lines.empty()) {
        if (window.boxes.shown.empty() || window.boxes.shown[0].caption != "Invalid resistance")
            __builtin_trap();
    } else if (lines.size() != 2) {
        __builtin_trap();
    }
    for (const auto& line : lines) {
        if (line.find("Nan") != std::string::npos || line.find("Inf") != std::string::npos)
            __builtin_trap();
    }
    for (const auto& ring : window.resultRings()) {
        if (ring == "?")
            __builtin_trap();
    }
    return 0;
}
