// SPDX-License-Identifier: MIT
#include "engine/stdvalues.h"

#include "engine/errors.h"
#include "engine/integerentry.h"
#include "engine/textfile.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string_view>

namespace engine {

namespace {

constexpr char kEndOfFile = 26;

// UTF-8 whatever the system's narrow encoding, since the ui reads every message as UTF-8.
std::string Utf8(const std::filesystem::path& path)
{
    const std::u8string text = path.u8string();
    return { text.begin(), text.end() };
}

// Names the file and the folder it was looked for in, so that a reader can put it there.
std::string NotFoundMessage(const std::string& path)
{
    const std::filesystem::path file(path);
    std::error_code error;
    std::filesystem::path folder = std::filesystem::absolute(file, error).parent_path();
    if (error)
        folder = file.parent_path();
    return "File not found: \"" + Utf8(file.filename()) + "\" in " + Utf8(folder.make_preferred());
}

} // namespace

void ReadStdValues(StdValues& table, const std::string& path)
{
    const auto bytes = ReadFileBytes(path);
    if (!bytes)
        throw FileError(NotFoundMessage(path));
    ParseStdValues(table, *bytes, path);
}

void ParseStdValues(StdValues& table, std::string_view bytes, const std::string& fileName)
{
    std::string_view rest = bytes.substr(0, bytes.find(kEndOfFile));

    int n = 0;
    while (!rest.empty()) {
        const auto end = std::min(rest.find_first_of("\r\n"), rest.size());
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end);
        if (rest.starts_with("\r\n"))
            rest.remove_prefix(2);
        else if (!rest.empty())
            rest.remove_prefix(1);
        if (line.empty())
            continue;
        if (n == kStdValueCount)
            throw FileError(
                fileName + " holds more than " + std::to_string(kStdValueCount) + " values");
        table[n++] = ReadInteger(line);
    }
}

double NearestStdValue(double x, const StdValues& table)
{
    // The starting distance is x itself, so a position holding 0 never wins for a positive x.
    double bestDistance = x;
    int bestPosition = -1;
    for (int i = 0; i < kStdValueCount; ++i) {
        const double d = std::fabs(x - table[i]);
        if (d < bestDistance) {
            bestDistance = d;
            bestPosition = i;
        }
    }
    return bestPosition >= 0 ? table[bestPosition] : x;
}

} // namespace engine
