// SPDX-License-Identifier: MIT
#include "engine/colorcode.h"

namespace engine {

namespace {

// Translates a ring's colour code into its paint, digit, multiplier and tolerance, and a paint
// back into its name. This table is indexed by code, so its order must follow the constants from
// kBlack to kSilver. Its entries must also stay distinct, because ColorNameOf searches it by paint
// and takes the first match.
constexpr std::array<Rgb, kColorCount> kDisplayColors { {
    { 0, 0, 0 },
    { 165, 42, 42 },
    { 255, 0, 0 },
    { 255, 128, 0 },
    { 255, 255, 0 },
    { 0, 255, 0 },
    { 0, 0, 255 },
    { 255, 0, 255 },
    { 128, 128, 128 },
    { 255, 255, 255 },
    { 255, 215, 0 },
    { 192, 192, 192 },
} };

bool IsCode(ColorCode code)
{
    return code >= 0 && code < kColorCount;
}

} // namespace

Rgb DisplayColor(ColorCode code)
{
    // A code outside 0 to 11 gives the body colour, which reads as an empty ring, instead of
    // indexing past the table.
    return IsCode(code) ? kDisplayColors[code] : clBody;
}

std::optional<int> Digit(ColorCode code)
{
    if (code >= kBlack && code <= kLastDigit)
        return code;
    return std::nullopt;
}

double Multiplier(ColorCode code)
{
    if (code == kGold)
        return 0.1;
    if (code == kSilver)
        return 0.01;
    // Repeated multiplication by ten stays exact up to 10^9.
    double factor = 1;
    // Yellow, code 4, gives 10000; black skips the loop and keeps the factor 1.
    for (int i = 0; i < code; ++i)
        factor *= 10;
    return factor;
}

std::string MultiplierText(ColorCode code)
{
    switch (code) {
    case kGold:
        return "0,1";
    case kSilver:
        return "0,01";
    case kBlack:
        return "1";
    case kBrown:
        return "10";
    case kRed:
        return "100";
    case kOrange:
        return "1000";
    default:
        // Of the palette codes only yellow to white get here; blue, code 6, gives "1e+6".
        return "1e+" + std::to_string(code);
    }
}

std::optional<int> ToleranceOfCode(ColorCode code)
{
    switch (code) {
    case kBlack:
        return 20;
    case kBrown:
        return 1;
    case kRed:
        return 2;
    case kOrange:
        return 3;
    case kYellow:
        return 4;
    case kGold:
        return 5;
    case kSilver:
        return 10;
    default:
        return std::nullopt;
    }
}

std::string_view ColorNameOf(Rgb color)
{
    if (color == clBody)
        return "empty";
    for (ColorCode code = kBlack; code < kColorCount; ++code) {
        if (kDisplayColors[code] == color)
            return colorNames[code];
    }
    return {};
}

} // namespace engine
