// SPDX-License-Identifier: MIT
// The table of standard values of one decade and the search for the nearest one.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

inline constexpr int kStdValueCount = 24;

// Position 1 is element 0; positions after the last value read stay 0.
using StdValues = std::array<std::int32_t, kStdValueCount>;

// Fills the table from one integer a line; LF, CR LF and CR end a line, byte 26 ends the file,
// empty lines are skipped. Throws FileError or ConversionError; the values read before the
// failure stay in the table. A missing file's message names the file and its folder.
void ReadStdValues(StdValues& table, const std::string& path = "resistors.txt");

// The same for the file's bytes; the file name is only for the messages.
void ParseStdValues(
    StdValues& table, std::string_view bytes, const std::string& fileName = "resistors.txt");

// The nearest table value to x, or x itself when no value is nearer to x than x is to 0; on
// equal distances the earlier position wins.
double NearestStdValue(double x, const StdValues& table);

} // namespace engine
