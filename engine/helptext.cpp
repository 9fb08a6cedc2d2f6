// SPDX-License-Identifier: MIT
#include "engine/helptext.h"

#include "engine/errors.h"
#include "engine/textfile.h"

#include <algorithm>

namespace engine {

namespace {

void AppendLine(std::string& text, std::string_view line)
{
    for (auto nul = line.find('\0'); nul != line.npos; nul = line.find('\0')) {
        text.append(line.substr(0, nul));
        text += "\uFFFD";
        line.remove_prefix(nul + 1);
    }
    text.append(line);
}

} // namespace

std::string HelpText(std::string_view bytes)
{
    std::string text;
    text.reserve(bytes.size());
    while (!bytes.empty()) {
        const auto end = std::min(bytes.find_first_of("\r\n"), bytes.size());
        AppendLine(text, bytes.substr(0, end));
        bytes.remove_prefix(end);
        if (bytes.starts_with("\r\n") || bytes.starts_with("\n\r"))
            bytes.remove_prefix(2);
        else if (!bytes.empty())
            bytes.remove_prefix(1);
        else
            break;
        if (!bytes.empty())
            text += '\n';
    }
    return text;
}

std::string ReadHelpText(const std::string& path)
{
    const auto bytes = ReadTextFile(path);
    if (!bytes)
        throw FileError("Unable to open file \"" + FileNameOf(path) + "\" in " + FolderOf(path));
    return HelpText(*bytes);
}

} // namespace engine
