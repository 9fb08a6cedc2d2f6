// SPDX-License-Identifier: MIT
#include "engine/errors.h"
#include "engine/helptext.h"

#include "tempdir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

struct SplitCase
{
    const char* name;
    std::string bytes;
    Lines lines;
};

const SplitCase kSplits[] = {
    { "LF", "a\nb\n", { "a", "b" } },
    { "CR LF", "a\r\nb\r\n", { "a", "b" } },
    { "LF CR", "a\n\rb\n\r", { "a", "b" } },
    { "CR", "a\rb\r", { "a", "b" } },
    { "mixed", "a\r\nb\nc\rd\n\re", { "a", "b", "c", "d", "e" } },
    { "last line without end", "a\nb", { "a", "b" } },
    { "empty lines kept", "a\n\n\nb", { "a", "", "", "b" } },
    { "CR LF then CR", "a\r\n\rb", { "a", "", "b" } },
    { "empty file", "", {} },
    { "only a line end", "\n", { "" } },
    { "bytes kept unchanged", "\xFF\xFE x\t\x01", { "\xFF\xFE x\t\x01" } },
};

TEST(SplitHelpLines, EachLineEndKind)
{
    for (const auto& row : kSplits) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(engine::SplitHelpLines(row.bytes), row.lines);
    }
}

TEST(ReadHelpLines, MissingFileOrDirectoryCannotBeOpened)
{
    TempDir dir;
    std::filesystem::create_directory(dir.path("folder"));
    for (const std::string& path : { dir.path("help.txt"), dir.path("folder") }) {
        SCOPED_TRACE(path);
        try {
            engine::ReadHelpLines(path);
            ADD_FAILURE() << "no error";
        } catch (const engine::FileError& error) {
            EXPECT_EQ(error.what(), "Unable to open file \"" + path + "\"");
        }
    }
    EXPECT_EQ(engine::ReadHelpLines(dir.write("help.txt", "x\r\ny")), (Lines { "x", "y" }));
}

} // namespace
