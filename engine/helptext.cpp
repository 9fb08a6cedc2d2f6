// SPDX-License-Identifier: MIT
#include "engine/helptext.h"

#include "engine/errors.h"
#include "engine/textfile.h"

#include <algorithm>

namespace engine {

std::string HelpText(std::string_view bytes)
{
    std::string text;
    text.reserve(bytes.size());
    while (!bytes.empty()) {
        const auto end = std::min(bytes.find_first_of("\r\n"), bytes.size());
        text.append(bytes.substr(0, end));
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
