// SPDX-License-Identifier: MIT
#include "engine/errors.h"
#include "engine/helptext.h"

#include "tempdir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

struct HelpCase
{
    const char* name;
    std::string bytes;
    std::string text; // the lines joined by LF
};

const HelpCase kTexts[] = {
    { "LF", "a\nb\n", "a\nb" },
    { "CR LF", "a\r\nb\r\n", "a\nb" },
    { "LF CR", "a\n\rb\n\r", "a\nb" },
    { "CR", "a\rb\r", "a\nb" },
    { "mixed", "a\r\nb\nc\rd\n\re", "a\nb\nc\nd\ne" },
    { "last line without end", "a\nb", "a\nb" },
    { "empty lines kept", "a\n\n\nb", "a\n\n\nb" },
    { "CR LF then CR", "a\r\n\rb", "a\n\nb" },
    { "empty last line", "a\n\n", "a\n" },
    { "empty file", "", "" },
    { "only a line end", "\n", "" },
    { "bytes kept unchanged", "\xFF\xFE x\t\x01", "\xFF\xFE x\t\x01" },
    { "NUL as U+FFFD", std::string("a\0b\n\0", 5), "a\uFFFDb\n\uFFFD" },
    { "NUL before a line end", std::string("a\0\r\nb", 5), "a\uFFFD\nb" },
};

TEST(HelpText, EachLineEndKind)
{
    for (const auto& row : kTexts) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(engine::HelpText(row.bytes), row.text);
    }
}

TEST(ReadHelpText, MissingFileOrDirectoryCannotBeOpenedInItsFolder)
{
    TempDir dir;
    std::filesystem::create_directory(dir.path("folder"));
    const std::string folder = std::filesystem::path(dir.path("")).parent_path().string();
    for (const auto& [path, name] : { std::pair { dir.path("help.txt"), "help.txt" },
             std::pair { dir.path("folder"), "folder" } }) {
        SCOPED_TRACE(path);
        try {
            engine::ReadHelpText(path);
            ADD_FAILURE() << "no error";
        } catch (const engine::FileError& error) {
            EXPECT_EQ(
                error.what(), "Unable to open file \"" + std::string(name) + "\" in " + folder);
        }
    }
    EXPECT_EQ(engine::ReadHelpText(dir.write("help.txt", "x\r\ny")), "x\ny");
}

// Notepad may start a text with a UTF-8 byte-order mark; only a mark there is left out.
TEST(ReadHelpText, SkipsAByteOrderMarkFirst)
{
    TempDir dir;
    EXPECT_EQ(engine::ReadHelpText(dir.write("help.txt", "\xEF\xBB\xBFHelp\r\n")), "Help");
    EXPECT_EQ(engine::ReadHelpText(dir.write("help.txt", "a\n\xEF\xBB\xBF")), "a\n\xEF\xBB\xBF");
}

// Notepad's "Unicode" saves UTF-16 after its mark; the help window shows the text it holds.
TEST(ReadHelpText, ReadsUtf16AfterItsMark)
{
    TempDir dir;
    using namespace std::string_literals;
    EXPECT_EQ(
        engine::ReadHelpText(dir.write("help.txt", "\xFF\xFE\xA9\x03\r\0\n\0k\0"s)), "\u03A9\nk");
    EXPECT_EQ(engine::ReadHelpText(dir.write("help.txt", "\xFE\xFF\0k\0\r"s)), "k");
}

} // namespace
