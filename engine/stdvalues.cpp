// SPDX-License-Identifier: MIT
#include "engine/stdvalues.h"

#include "engine/errors.h"
#include "engine/integerentry.h"
#include "engine/textfile.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace engine {

namespace {

constexpr char kEndOfFile = 26;

// Names the file and the folder it was looked for in, so that a reader can put it there.
std::string NotFoundMessage(const std::string& path)
{
    return "File not found: \"" + FileNameOf(path) + "\" in " + FolderOf(path);
}

} // namespace

void ReadStdValues(StdValues& table, const std::string& path)
{
    const auto bytes = ReadTextFile(path);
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
