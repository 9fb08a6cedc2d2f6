// SPDX-License-Identifier: MIT
// The data files as the Windows zip and installer ship them, with Windows line ends, read as the
// program reads them: the same table and help text as from data/.
#include "engine/helptext.h"
#include "engine/stdvalues.h"
#include "tests/support/e24.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

std::string shipped;
std::string data;

std::string Bytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return { std::istreambuf_iterator<char>(file), {} };
}

TEST(ShippedData, everyLineEndsWithCrLf)
{
    for (const char* name : { "resistors.txt", "help.txt" }) {
        SCOPED_TRACE(name);
        const auto bytes = Bytes(shipped + "/" + name);
        ASSERT_FALSE(bytes.empty());
        EXPECT_TRUE(bytes.ends_with("\r\n"));
        for (auto at = bytes.find('\n'); at != std::string::npos; at = bytes.find('\n', at + 1))
            ASSERT_TRUE(at > 0 && bytes[at - 1] == '\r') << "a bare LF at byte " << at;
    }
}

TEST(ShippedData, tableReadsAsFromData)
{
    engine::StdValues fromShipped {}, fromData {};
    engine::ReadStdValues(fromShipped, shipped + "/resistors.txt");
    engine::ReadStdValues(fromData, data + "/resistors.txt");
    EXPECT_EQ(fromShipped, kE24);
    EXPECT_EQ(fromShipped, fromData);
}

TEST(ShippedData, helpReadsAsFromData)
{
    const auto fromShipped = engine::ReadHelpText(shipped + "/help.txt");
    EXPECT_EQ(fromShipped, engine::ReadHelpText(data + "/help.txt"));
    EXPECT_EQ(fromShipped.find('\r'), std::string::npos);
}

} // namespace

// Usage: shippeddata_test SHIPPED_FOLDER DATA_FOLDER
int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (argc != 3)
        return 2;
    shipped = argv[1];
    data = argv[2];
    return RUN_ALL_TESTS();
}
