// SPDX-License-Identifier: MIT
#include "engine/determineresistance.h"

#include "engine/numbertext.h"
#include "engine/units.h"

#include <optional>
#include <string>

namespace engine {

namespace {

// A ring's code is recognised by its colour, since the palette colours are pairwise distinct.
std::optional<ColorCode> DecodeRing(const ResistorsForm& form, int ring)
{
    const Rgb color = form.inputRing(ring).fillColor();
    for (ColorCode code = kBlack; code < kColorCount; ++code) {
        if (color == form.colorOf(code))
            return code;
    }
    // An empty ring ends up here, since the body colour is none of the palette's.
    return std::nullopt;
}

// The first failing check on the digit rings, if any.
std::optional<std::string_view> DigitRingProblem(ColorCode c1, ColorCode c2)
{
    // Two black digits would make the value 0 whatever the multiplier. A single black one passes,
    // so black and red read as 02.
    if (c1 == kBlack && c2 == kBlack)
        return "1st and 2nd ring can't be both black!";
    if (c1 == kGold || c2 == kGold)
        return "1st and 2nd ring can't be gold!";
    if (c1 == kSilver || c2 == kSilver)
        return "1st and 2nd ring can't be silver!";
    return std::nullopt;
}

// This job answers in text only, so the result resistor is taken off the form. Its rings go back
// to the body colour too, so that no colours of an earlier find stay in them.
void HideResultResistor(const ResistorsForm& form)
{
    for (Shape* shape : form.resultBody)
        shape->setShown(false);
    for (int ring = 1; ring <= kRingCount; ++ring) {
        form.resultRing(ring).setShown(false);
        form.resultRing(ring).setFillColor(clBody);
    }
}

// c4 is empty when the fourth ring is.
void WriteRingLines(
    ResultsBox& results, ColorCode c1, ColorCode c2, ColorCode c3, std::optional<ColorCode> c4)
{
    // Both digit rings have passed DigitRingProblem, so their codes are 0 to 9 and can be printed
    // as the digits themselves.
    results.appendLine(
        " 1st ring = " + std::string(colorNames[c1]) + "; 1st digit value = " + std::to_string(c1));
    results.appendLine(
        " 2nd ring = " + std::string(colorNames[c2]) + "; 2nd digit value = " + std::to_string(c2));
    results.appendLine(
        " 3rd ring = " + std::string(colorNames[c3]) + "; multiplier = " + MultiplierText(c3));
    // A fourth ring without a tolerance counts as none; the ring selection never paints one.
    const auto tolerance = c4 ? ToleranceOfCode(*c4) : std::nullopt;
    if (tolerance) {
        results.appendLine(" 4th ring = " + std::string(colorNames[*c4])
            + "; tolerance = " + std::to_string(*tolerance) + "%");
    } else {
        results.appendLine(" 4th ring not specified; tolerance supposed to be 20%");
    }
}

void WriteResistance(ResultsBox& results, ColorCode c1, ColorCode c2, ColorCode c3)
{
    // Yellow, violet and red give (10 × 4 + 7) × 100 = 4700 ohms, which is then split into a value
    // and a unit.
    const Quantity resistance = InNaturalUnit((10.0 * c1 + c2) * Multiplier(c3));
    results.appendLine("");
    results.appendLine(
        " Resistance = " + NumberText(resistance.value) + " " + std::string(resistance.unit));
}

void Determine(const ResistorsForm& form)
{
    // Done ahead of the checks, so that a refusal leaves the result resistor hidden as well.
    HideResultResistor(form);
    const auto refuse = [&](std::string_view text) {
        form.messages->show("Invalid ring colors", text, MessageKind::Error);
    };
    const auto c1 = DecodeRing(form, 1);
    const auto c2 = DecodeRing(form, 2);
    const auto c3 = DecodeRing(form, 3);
    // The first three rings must all be known before they are dereferenced below.
    if (!c1 || !c2 || !c3) {
        refuse("You must at least specify the color of the 3 first rings!");
        return;
    }
    // Checked before anything is written, so a refused set of rings adds no lines to the results.
    if (const auto problem = DigitRingProblem(*c1, *c2)) {
        refuse(*problem);
        return;
    }
    // The fourth ring is decoded without a check, because an empty one is allowed and reported as
    // 20%.
    WriteRingLines(*form.memoResults, *c1, *c2, *c3, DecodeRing(form, 4));
    WriteResistance(*form.memoResults, *c1, *c2, *c3);
}

} // namespace

void DetermineResistance(const ResistorsForm& form, std::int32_t& ringCount)
{
    // Determine has several early returns; each of them comes back here, so the reset below cannot
    // be skipped.
    Determine(form);
    ringCount = 0;
}

} // namespace engine
