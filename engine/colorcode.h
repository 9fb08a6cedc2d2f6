// SPDX-License-Identifier: MIT
// The twelve ring colours and what each ring position makes of them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// 0 to 11: black to white, then gold and silver. A plain integer, so that it indexes the
// palette tables and counts through them.
using ColorCode = int;

inline constexpr ColorCode kBlack = 0;
inline constexpr ColorCode kBrown = 1;
inline constexpr ColorCode kRed = 2;
inline constexpr ColorCode kOrange = 3;
inline constexpr ColorCode kYellow = 4;
inline constexpr ColorCode kGreen = 5;
inline constexpr ColorCode kBlue = 6;
inline constexpr ColorCode kViolet = 7;
inline constexpr ColorCode kGray = 8;
inline constexpr ColorCode kWhite = 9;
inline constexpr ColorCode kGold = 10;
inline constexpr ColorCode kSilver = 11;
inline constexpr int kColorCount = 12;

// Black to white are the digit colours: as a digit, each is worth its own code.
inline constexpr ColorCode kLastDigit = kWhite;

struct Rgb
{
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    bool operator==(const Rgb&) const = default;
};

// The resistor body; a ring holding it is empty.
inline constexpr Rgb clBody { 205, 133, 63 };
inline constexpr Rgb clLead { 0, 0, 0 };

inline constexpr std::array<std::string_view, kColorCount> colorNames { "black", "brown", "red",
    "orange", "yellow", "green", "blue", "violet", "gray", "white", "gold", "silver" };

Rgb DisplayColor(ColorCode code);

// Value as the first or second ring; gold and silver have none.
std::optional<int> Digit(ColorCode code);

// Factor of the third ring: 1, ten to the power of the code, or 0.1 and 0.01.
double Multiplier(ColorCode code);

// Always with a comma, whatever the user's number format.
std::string MultiplierText(ColorCode code);

// Tolerance in percent of a fourth ring; green to white have none.
std::optional<int> ToleranceOfCode(ColorCode code);

// The name of a ring's or square's colour for people who cannot tell it by sight: a palette
// colour's name, "empty" for the body colour, nothing for any other.
std::string_view ColorNameOf(Rgb color);

} // namespace engine
