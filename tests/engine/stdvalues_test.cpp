// SPDX-License-Identifier: MIT
#include "engine/errors.h"
#include "engine/stdvalues.h"

#include "tempdir.h"
#include "tests/support/e24.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using engine::StdValues;

// The values read, up to the first position left 0.
std::vector<int> Filled(const StdValues& table)
{
    std::vector<int> values;
    for (int v : table) {
        if (v == 0)
            break;
        values.push_back(v);
    }
    return values;
}

enum class Outcome { Read, InvalidInteger, TooMany };

struct FileCase
{
    const char* name;
    std::string bytes;
    std::vector<int> values;
    Outcome outcome;
    const char* message = "";
};

std::string Lines(int count)
{
    std::string text;
    for (int i = 1; i <= count; ++i)
        text += std::to_string(i) + "\n";
    return text;
}

std::vector<int> Sequence(int count)
{
    std::vector<int> values;
    for (int i = 1; i <= count; ++i)
        values.push_back(i);
    return values;
}

const FileCase kFiles[] = {
    { "LF", "10\n11\n12\n", { 10, 11, 12 }, Outcome::Read },
    { "CR LF", "10\r\n11\r\n12", { 10, 11, 12 }, Outcome::Read },
    { "CR only", "10\r11\r12\r", { 10, 11, 12 }, Outcome::Read },
    { "blank lines take no position", "\n10\n\n\r\n11\n\n", { 10, 11 }, Outcome::Read },
    { "only blank lines", "\n\r\n\r\n\n", {}, Outcome::Read },
    { "Ctrl-Z ends the file", "10\n11\x1A\n12\n", { 10, 11 }, Outcome::Read },
    { "Ctrl-Z at the start of a line",
        "10\n11\n\x1A"
        "12\n",
        { 10, 11 }, Outcome::Read },
    { "empty file", "", {}, Outcome::Read },
    { "hex value", "$1F\n", { 31 }, Outcome::Read },
    { "exactly 24", Lines(24), Sequence(24), Outcome::Read },
    { "blank-only line", "10\n  \n11\n", { 10 }, Outcome::InvalidInteger,
        "\"  \" is an invalid integer" },
    { "trailing blank", "10\n11 \n", { 10 }, Outcome::InvalidInteger,
        "\"11 \" is an invalid integer" },
    { "letters stop the reading", "10\n11\nabc\n12\n", { 10, 11 }, Outcome::InvalidInteger,
        "\"abc\" is an invalid integer" },
    // Control bytes are replaced in the quote; other bytes are quoted as they are.
    { "binary bytes", "\x01\x02\xFF\xFE\n", {}, Outcome::InvalidInteger,
        "\"\uFFFD\uFFFD\xFF\xFE\" is an invalid integer" },
    { "byte-order mark first is skipped",
        "\xEF\xBB\xBF"
        "10\n11\n",
        { 10, 11 }, Outcome::Read },
    // Notepad's "Unicode": UTF-16 after its mark, read as the text it holds.
    { "UTF-16 with its mark",
        std::string("\xFF\xFE"
                    "1\0"
                    "0\0\r\0\n\0"
                    "1\0"
                    "1\0\r\0\n\0",
            18),
        { 10, 11 }, Outcome::Read },
    { "UTF-16 with its mark, a line in error",
        std::string("\xFF\xFE"
                    "1\0"
                    "0\0\r\0\n\0"
                    "x\0\xA9\x03\r\0\n\0",
            18),
        { 10 }, Outcome::InvalidInteger, "\"x\u03A9\" is an invalid integer" },
    // Without a mark the bytes are taken as they are: the NULs are quoted in the message.
    { "UTF-16 without a mark",
        std::string("1\0"
                    "0\0\r\0\n\0",
            8),
        {}, Outcome::InvalidInteger, "\"1\uFFFD0\uFFFD\" is an invalid integer" },
    { "byte-order mark later is a byte like any",
        "10\n\xEF\xBB\xBF"
        "11\n",
        { 10 }, Outcome::InvalidInteger,
        "\"\xEF\xBB\xBF"
        "11\" is an invalid integer" },
    { "NUL byte",
        std::string("10\n1\0"
                    "1\n",
            6),
        { 10 }, Outcome::InvalidInteger,
        "\"1\uFFFD"
        "1\" is an invalid integer" },
    { "25 values keep the first 24", Lines(25), Sequence(24), Outcome::TooMany,
        "resistors.txt holds more than 24 values" },
    { "10000 values", Lines(10'000), Sequence(24), Outcome::TooMany,
        "resistors.txt holds more than 24 values" },
};

TEST(ReadStdValues, ReadsOneIntegerALine)
{
    for (const auto& row : kFiles) {
        SCOPED_TRACE(row.name);
        TempDir dir;
        const std::string path = dir.write("resistors.txt", row.bytes);
        StdValues table {};
        std::string message;
        Outcome outcome = Outcome::Read;
        try {
            engine::ReadStdValues(table, path);
        } catch (const engine::ConversionError& error) {
            outcome = Outcome::InvalidInteger;
            message = error.what();
        } catch (const engine::FileError& error) {
            outcome = Outcome::TooMany;
            message = error.what();
        }
        EXPECT_EQ(outcome, row.outcome);
        EXPECT_EQ(Filled(table), row.values);
        if (row.outcome != Outcome::Read) {
            // The path is the fixture's, so compare the end of the message.
            EXPECT_TRUE(message.ends_with(row.message)) << message;
        }
    }
}

TEST(ReadStdValues, MissingFileOrDirectoryIsNotFoundInItsFolder)
{
    TempDir dir;
    std::filesystem::create_directory(dir.path("folder"));
    const std::string folder = std::filesystem::path(dir.path("")).parent_path().string();
    for (const auto& [path, name] : { std::pair { dir.path("missing.txt"), "missing.txt" },
             std::pair { dir.path("folder"), "folder" } }) {
        SCOPED_TRACE(path);
        StdValues table {};
        try {
            engine::ReadStdValues(table, path);
            ADD_FAILURE() << "no error";
        } catch (const engine::FileError& error) {
            EXPECT_EQ(error.what(), "File not found: \"" + std::string(name) + "\" in " + folder);
        }
        EXPECT_EQ(Filled(table), std::vector<int> {});
    }
}

TEST(ReadStdValues, ALineOfTenMillionDigitsIsQuotedShortly)
{
    TempDir dir;
    const std::string path = dir.write("resistors.txt", "10\n" + std::string(10'000'000, '7'));
    StdValues table {};
    try {
        engine::ReadStdValues(table, path);
        FAIL() << "no error";
    } catch (const engine::ConversionError& error) {
        EXPECT_EQ(error.what(), "\"" + std::string(60, '7') + "\u2026\" is an invalid integer");
    }
    EXPECT_EQ(Filled(table), std::vector<int> { 10 });
}

struct NearestCase
{
    const char* name;
    StdValues table;
    double x;
    double nearest;
};

const NearestCase kNearest[] = {
    { "between two values", kE24, 46, 47 },
    { "above the last", kE24, 95, 91 },
    { "top of the range", kE24, 100, 91 },
    { "exact value", kE24, 10, 10 },
    { "tie takes the earlier", { 10, 11 }, 10.5, 10 },
    { "nearer to the later", { 10, 11 }, 10.6, 11 },
    { "empty table gives x", {}, 46.5, 46.5 },
    { "a value farther than zero loses", { 91 }, 40, 40 },
};

TEST(NearestStdValue, FindsTheNearestTableValue)
{
    for (const auto& row : kNearest) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(engine::NearestStdValue(row.x, row.table), row.nearest);
    }
}

} // namespace
