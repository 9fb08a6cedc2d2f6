// SPDX-License-Identifier: MIT
#include "engine/byteordermark.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;

struct MarkCase
{
    const char* name;
    std::string bytes;
    std::string text;
};

const MarkCase kCases[] = {
    { "no mark: bytes as they are", "10\r\n\xFF\x01", "10\r\n\xFF\x01" },
    { "UTF-8 mark dropped",
        "\xEF\xBB\xBF"
        "10\n",
        "10\n" },
    { "UTF-16 little-endian",
        "\xFF\xFE"
        "1\0"
        "0\0\r\0\n\0"s,
        "10\r\n" },
    { "UTF-16 big-endian",
        "\xFE\xFF\0"
        "1\0"
        "0\0\n"s,
        "10\n" },
    { "only a mark", "\xFF\xFE", "" },
    { "non-ASCII characters", "\xFF\xFE\xA9\x03\x3A\x20"s, "\u03A9\u203A" },
    // The last character of each UTF-8 length and the first of the next.
    { "U+007F and U+0080", "\xFF\xFE\x7F\0\x80\0"s, "\u007F\u0080" },
    { "U+07FF and U+0800", "\xFF\xFE\xFF\x07\x00\x08"s, "\u07FF\u0800" },
    { "U+FFFF and U+10000", "\xFF\xFE\xFF\xFF\x00\xD8\x00\xDC"s, "\uFFFF\U00010000" },
    { "surrogate pair", "\xFF\xFE\x3D\xD8\x00\xDE"s, "\U0001F600" },
    { "high surrogate alone",
        "\xFF\xFE\x3D\xD8"
        "A\0"s,
        "\uFFFDA" },
    { "low surrogate alone",
        "\xFF\xFE\x00\xDE"
        "A\0"s,
        "\uFFFDA" },
    { "high surrogate last",
        "\xFF\xFE"
        "A\0\x3D\xD8"s,
        "A\uFFFD" },
    { "odd last byte",
        "\xFF\xFE"
        "A\0B"s,
        "A\uFFFD" },
    { "NUL and Ctrl-Z kept", "\xFF\xFE\0\0\x1A\0"s, "\0\x1A"s },
    { "a later mark is a character",
        "\xFF\xFE"
        "A\0\xFF\xFE"s,
        "A\uFEFF" },
};

TEST(TextByByteOrderMark, ReadsTheEncodingThatTheMarkNames)
{
    for (const auto& row : kCases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(engine::TextByByteOrderMark(row.bytes), row.text);
    }
}

} // namespace
