// SPDX-License-Identifier: MIT
#include "engine/findstandard.h"

#include "engine/numberentry.h"
#include "engine/numbertext.h"
#include "engine/toleranceitems.h"
#include "engine/units.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace engine {

namespace {

// The smallest and largest standard resistors, in ohms.
constexpr double kSmallestStdOhms = 0.01;
constexpr double kLargestStdOhms = 91e9;
// A result raised or lowered to a limit by more than this share of it is worth a warning.
constexpr double kLimitMargin = 0.2;

// The multipliers are powers of ten apart, so this cannot pick a wrong one.
constexpr double kMultiplierTolerance = 1e-9;

// A value brought into the decade 10 to 100 as x = factor × value.
struct Normalised
{
    double x;
    double factor;
};

Normalised NormaliseIntoDecade(double R)
{
    // x is worked out from R afresh at each step, so that only f carries rounding errors.
    double f = 1;
    double x = R;
    if (R < 10) {
        while (x < 10) {
            f = f * 10;
            x = f * R;
        }
    } else if (R > 100) {
        while (x > 100) {
            f = f / 10;
            x = f * R;
        }
    }
    return { x, f };
}

// The table's nearest value, or the next decade's first value where x lies strictly nearer to
// it: the top of the decade (100) is a standard value too.
double NearestInDecade(double x, const StdValues& stdValues)
{
    const double nearest = NearestStdValue(x, stdValues);
    const double nextDecadeFirst = 10.0 * stdValues[0];
    return std::fabs(x - nextDecadeFirst) < std::fabs(x - nearest) ? nextDecadeFirst : nearest;
}

void ShowOutOfRange(const ResistorsForm& form, const std::string& text)
{
    form.messages->show("Resistance out of range", text, MessageKind::Warning);
}

// Brings x (in unit) within the smallest and largest standard resistors, judged in ohms.
double KeepWithinLimits(const ResistorsForm& form, double x, std::string_view unit)
{
    const double factor = UnitFactor(unit);
    const double ohms = x * factor;
    if (ohms < kSmallestStdOhms) {
        if (kSmallestStdOhms - ohms > kLimitMargin * kSmallestStdOhms)
            ShowOutOfRange(form, "Smallest standard resistor = 0,01 " + std::string(kOhm) + "!");
        return kSmallestStdOhms / factor;
    }
    if (ohms > kLargestStdOhms) {
        if (ohms - kLargestStdOhms > kLimitMargin * kLargestStdOhms)
            ShowOutOfRange(form, "Largest standard resistor = 91 " + std::string(kGigaOhm) + "!");
        return kLargestStdOhms / factor;
    }
    return x;
}

// One unit down below 1 or one unit up above 1000, where there is such a unit; none otherwise.
std::optional<Quantity> StepUnit(Quantity q)
{
    const auto position = UnitPosition(q.unit);
    if (!position)
        return std::nullopt;
    if (q.value < 1 && *position > 0)
        return Quantity { q.value * kUnitStep, kUnits[*position - 1].text };
    if (q.value > kUnitStep && *position + 1 < kUnits.size())
        return Quantity { q.value / kUnitStep, kUnits[*position + 1].text };
    return std::nullopt;
}

std::string QuantityText(Quantity q)
{
    return NumberText(q.value) + " " + std::string(q.unit);
}

// The third ring for v × multiplier = ohms; none where the palette has no such multiplier.
std::optional<ColorCode> MultiplierCode(int v, double ohms)
{
    for (ColorCode m = 0; m < kColorCount; ++m) {
        if (std::fabs(Multiplier(m) * v - ohms) <= kMultiplierTolerance * ohms)
            return m;
    }
    return std::nullopt;
}

// Paints the first two rings from the first two significant digits of r, a single digit read
// as 0 and that digit, and returns their value. Within the limits r lies between 1 and 91e9, so
// its text is plain decimal.
int PaintDigitRings(const ResistorsForm& form, double r)
{
    std::vector<int> digits;
    for (const char c : NumberText(r)) {
        if (c >= '0' && c <= '9')
            digits.push_back(c - '0');
    }
    if (digits.size() == 1)
        digits.insert(digits.begin(), 0);
    form.resultRing(1).setFillColor(form.colorOf(digits[0]));
    form.resultRing(2).setFillColor(form.colorOf(digits[1]));
    return 10 * digits[0] + digits[1];
}

void PaintToleranceRing(const ResistorsForm& form)
{
    const auto code = ToleranceItemCode(form.cbTolerance->selectedText());
    form.resultRing(4).setFillColor(code ? form.colorOf(*code) : clBody);
}

// The rings of the result: two digits, the multiplier and the tolerance chosen.
void PaintResultRings(const ResistorsForm& form, Quantity result)
{
    double r = result.value;
    while (r < 1)
        r = r * 10;
    const int v = PaintDigitRings(form, r);
    const auto m = MultiplierCode(v, result.value * UnitFactor(result.unit));
    form.resultRing(3).setFillColor(m ? form.colorOf(*m) : clBody);
    PaintToleranceRing(form);
}

void ShowResultResistor(const ResistorsForm& form)
{
    for (Shape* shape : form.resultBody)
        shape->setShown(true);
    for (int ring = 1; ring <= kRingCount; ++ring)
        form.resultRing(ring).setShown(true);
}

} // namespace

void FindStandard(const ResistorsForm& form, const StdValues& stdValues)
{
    ShowResultResistor(form);
    for (int ring = 1; ring <= kRingCount; ++ring)
        form.inputRing(ring).setFillColor(clBody);

    const double R = ReadResistanceEntry(form.edResistance->typedText());
    // The negated test also refuses not-a-number.
    if (!(R > 0) || R < kSmallestEntry || R > kLargestEntry) {
        form.messages->show(
            "Invalid resistance", "Resistance must have positive value!", MessageKind::Error);
        form.edResistance->giveFocus();
        return;
    }

    const std::string unit = form.cbUResistance->selectedText();
    form.memoResults->appendLine(" Resistance = " + QuantityText({ R, unit }));

    const Normalised normalised = NormaliseIntoDecade(R);
    const double x = NearestInDecade(normalised.x, stdValues) / normalised.factor;
    Quantity nearest { KeepWithinLimits(form, x, unit), unit };
    std::string line = " Nearest standard resistance = " + QuantityText(nearest);
    if (const auto stepped = StepUnit(nearest)) {
        nearest = *stepped;
        line += " = " + QuantityText(nearest);
    }
    form.memoResults->appendLine(line);

    PaintResultRings(form, nearest);
    form.edResistance->giveFocus();
}

} // namespace engine
