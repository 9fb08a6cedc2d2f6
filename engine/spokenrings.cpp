// SPDX-License-Identifier: MIT
#include "engine/spokenrings.h"

#include "engine/ringselection.h"

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

namespace {

std::string Joined(const std::vector<std::string>& parts)
{
    std::string joined;
    for (std::size_t i = 0; i < parts.size(); ++i)
        joined += (i == 0 ? "" : ", ") + parts[i];
    return joined;
}

std::string RingName(std::int32_t ring)
{
    return "ring " + std::to_string(ring);
}

std::string ColorSaid(const Shape& ring)
{
    return std::string(ColorNameOf(ring.fillColor()));
}

// An empty fourth ring is what a find paints for no tolerance.
std::string FindRingsSaid(const ResistorsForm& form)
{
    std::vector<std::string> colors;
    for (int ring = 1; ring <= kRingCount; ++ring)
        colors.push_back(ColorSaid(form.resultRing(ring)));
    if (form.resultRing(kRingCount).fillColor() == clBody)
        colors.back() = "no tolerance ring";
    return "rings: " + Joined(colors);
}

std::string RingsBesideCount(const ResistorsForm& form, std::int32_t count)
{
    std::vector<std::string> fromBefore;
    std::vector<std::string> empty;
    for (int ring = 1; ring <= kRingCount; ++ring) {
        const bool painted = form.inputRing(ring).fillColor() != clBody;
        if (ring > count && painted)
            fromBefore.push_back(RingName(ring) + ": " + ColorSaid(form.inputRing(ring)));
        else if (ring <= count && !painted)
            empty.push_back(RingName(ring));
    }
    std::string said;
    if (!fromBefore.empty())
        said += "; still painted from before: " + Joined(fromBefore);
    if (!empty.empty())
        said += "; empty: " + Joined(empty);
    return said;
}

// A colour that leaves the count as it was finds four rings painted, or an error box refused it.
std::string RingChange(
    const ResistorsForm& form, std::int32_t before, std::int32_t count, std::int32_t code)
{
    if (count > before)
        return RingName(count) + ": " + ColorSaid(form.inputRing(count));
    if (count < before)
        return RingName(before) + " cleared";
    if (code == kClearRing)
        return "no ring to clear";
    if (count == kRingCount)
        return "four rings already";
    return {};
}

} // namespace

std::string GoSaid(const ResistorsForm& form, std::string_view results)
{
    std::string said(results);
    // A refused find writes no lines, and its rings are then none of its answer.
    if (form.rbResistor->isChecked() && !results.empty())
        said += "\n" + FindRingsSaid(form);
    return said;
}

std::string RingChangeSaid(
    const ResistorsForm& form, std::int32_t before, std::int32_t count, std::int32_t code)
{
    if (!form.rbResistance->isChecked())
        return {};
    std::string said = RingChange(form, before, count, code);
    if (!said.empty())
        said += RingsBesideCount(form, count);
    return said;
}

} // namespace engine
