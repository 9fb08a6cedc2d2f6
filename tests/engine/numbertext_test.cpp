// SPDX-License-Identifier: MIT
#include "engine/numbertext.h"

#include "separatorscope.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Checks how a double is written with at most 15 significant digits, in plain or exponent form.
// The table passes its separator explicitly, so it does not depend on the shared setting; the last
// test covers the call that takes the separator from SetDecimalSeparator.
struct NumberTextCase
{
    const char* name;
    double value;
    const char* text;
};

constexpr double kInf = std::numeric_limits<double>::infinity();

// The form is chosen after rounding: exponents -5 to 14 are plain, others use E. So
// 999999999999999.5 rounds to 1E15 and takes the exponent form, while 99999999999999.98 rounds to
// 1E14 and stays plain. Halves go up, not to even: 123456789012344.5 ends in 345. Trailing zeros
// are dropped, and a negative zero loses its sign.
const NumberTextCase kCases[] = {
    { "integer", 47, "47" },
    { "fraction", 4.7, "4,7" },
    { "negative", -123.456, "-123,456" },
    { "binary noise dropped", 0.30000000000000004, "0,3" },
    { "smallest plain", 1e-5, "0,00001" },
    { "largest exponent of plain form", 1e14, "100000000000000" },
    { "first exponent form above", 1e15, "1E15" },
    { "first exponent form below", 1e-6, "1E-6" },
    { "rounds up into exponent form", 999999999999999.5, "1E15" },
    { "rounds up into plain form", 9.999999999999999e-06, "0,00001" },
    { "rounds up to the next power inside plain form", 99999999999999.98, "100000000000000" },
    { "fifteen digits with a fraction", 99999999999999.4, "99999999999999,4" },
    { "exponent with fraction", 123456789012345678.0, "1,23456789012346E17" },
    { "negative exponent form", -1e15, "-1E15" },
    { "exact half at sixteenth digit rounds up", 123456789012344.5, "123456789012345" },
    { "exact half in exponent form", 1000000000000005.0, "1,00000000000001E15" },
    // The 16th digit is a 4 that the 17th rounds up to 5: a single rounding gives ...363.
    { "double rounding", 1.234567890123635, "1,23456789012364" },
    { "double rounding small", 0.0001234567890123505, "0,000123456789012351" },
    { "double rounding large", 5.555555555555735e20, "5,55555555555574E20" },
    { "double rounding below one", 0.1234567890123455, "0,123456789012346" },
    { "largest double", 1.7976931348623157e308, "1,79769313486232E308" },
    { "smallest normal", 2.2250738585072014e-308, "2,2250738585072E-308" },
    { "smallest subnormal", 4.9406564584124654e-324, "4,94065645841247E-324" },
    { "zero", 0.0, "0" },
    { "negative zero", -0.0, "0" },
    { "not a number", std::numeric_limits<double>::quiet_NaN(), "Nan" },
    { "plus infinity", kInf, "+Inf" },
    { "minus infinity", -kInf, "-Inf" },
};

TEST(NumberText, FollowsTheGeneralFormat)
{
    for (const auto& row : kCases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(engine::NumberText(row.value, ","), row.text);
    }
}

TEST(NumberText, UsesTheGivenSeparator)
{
    EXPECT_EQ(engine::NumberText(4.7, "."), "4.7");
    // The separator is used in the exponent form too.
    EXPECT_EQ(engine::NumberText(1.5e20, "."), "1.5E20");
    // A separator of one character may take several bytes.
    EXPECT_EQ(engine::NumberText(0.25, "\u066B"), "0\u066B25");
}

TEST(NumberText, UsesTheSeparatorSetByTheUi)
{
    // The object needs a name: an unnamed temporary would be destroyed at the end of this
    // statement, before the checks run.
    const SeparatorScope separator(",");
    EXPECT_EQ(engine::NumberText(0.51), "0,51");
    engine::SetDecimalSeparator("");
    // The setting is read again at each call, so the same value now comes out with a point.
    EXPECT_EQ(engine::NumberText(0.51), "0.51");
}

} // namespace
