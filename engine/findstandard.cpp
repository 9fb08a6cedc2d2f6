// SPDX-License-Identifier: MIT
#include "engine/findstandard.h"

#include "engine/integerentry.h"
#include "engine/numberentry.h"
#include "engine/numbertext.h"
#include "engine/units.h"

#include <cmath>
#include <optional>
#include <string>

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

// Steps one unit down below 1 or one unit up above 1000, where there is such a unit.
void StepUnit(double& x, std::string& u, std::string& line)
{
    if (x < 1 && u != kOhm) {
        x = x * 1000;
        u = u == kGigaOhm ? kMegaOhm : u == kMegaOhm ? kKiloOhm : kOhm;
    } else if (x > 1000 && u != kGigaOhm) {
        x = x / 1000;
        u = u == kOhm ? kKiloOhm : u == kKiloOhm ? kMegaOhm : kGigaOhm;
    } else {
        return;
    }
    line += " = " + NumberText(x) + " " + u;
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

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Paints the first two rings from the significant digits of r (1 ≤ r) and returns 10 d1 + d2.
int PaintDigitRings(const ResistorsForm& form, double r)
{
    std::string t = NumberText(r);
    // Large values come in exponent form; only the mantissa holds the digits.
    t = t.substr(0, t.find('E'));
    int d1 = 0;
    int d2 = 0;
    if (t.size() == 1)
        form.resultRing(1).setFillColor(form.colorOf(kBlack));
    int digitsMet = 0;
    for (const char c : t) {
        if (!IsDigit(c))
            continue; // the decimal separator
        const int k = ReadInteger(std::string(1, c));
        ++digitsMet;
        if (digitsMet == 1 && t.size() == 1) {
            form.resultRing(2).setFillColor(form.colorOf(k));
            d2 = k;
        } else if (digitsMet == 1) {
            form.resultRing(1).setFillColor(form.colorOf(k));
            d1 = k;
        } else if (digitsMet == 2) {
            form.resultRing(2).setFillColor(form.colorOf(k));
            d2 = k;
        }
    }
    return 10 * d1 + d2;
}

void PaintToleranceRing(const ResistorsForm& form)
{
    std::string text = form.cbTolerance->selectedText();
    Rgb color = clBody;
    if (text != "-----" && !text.empty()) {
        text.pop_back(); // the percent sign
        text.erase(0, text.find_first_not_of(' '));
        if (const auto code = CodeForTolerance(ReadInteger(text)))
            color = form.colorOf(*code);
    }
    form.resultRing(4).setFillColor(color);
}

} // namespace

void FindStandard(const ResistorsForm& form, const StdValues& stdValues)
{
    for (Shape* shape : form.resultBody)
        shape->setShown(true);
    for (int ring = 1; ring <= kInputRingCount; ++ring)
        form.resultRing(ring).setShown(true);
    for (int ring = 1; ring <= kInputRingCount; ++ring)
        form.inputRing(ring).setFillColor(clBody);

    const double R = ReadResistanceEntry(form.edResistance->typedText());
    // The negated test also refuses not-a-number.
    if (!(R > 0) || R < kSmallestEntry || R > kLargestEntry) {
        form.messages->show(
            "Invalid resistance", "Resistance must have positive value!", MessageKind::Error);
        form.edResistance->giveFocus();
        return;
    }

    std::string u = form.cbUResistance->selectedText();
    form.memoResults->appendLine(" Resistance = " + NumberText(R) + " " + u);

    const Normalised normalised = NormaliseIntoDecade(R);
    double x = NearestInDecade(normalised.x, stdValues) / normalised.factor;
    x = KeepWithinLimits(form, x, u);

    std::string line = " Nearest standard resistance = " + NumberText(x) + " " + u;
    StepUnit(x, u, line);
    form.memoResults->appendLine(line);

    double r = x;
    while (r < 1)
        r = r * 10;
    const int v = PaintDigitRings(form, r);

    const auto m = MultiplierCode(v, x * UnitFactor(u));
    form.resultRing(3).setFillColor(m ? form.colorOf(*m) : clBody);
    PaintToleranceRing(form);
    form.edResistance->giveFocus();
}

} // namespace engine
