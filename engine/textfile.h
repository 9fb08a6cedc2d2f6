// SPDX-License-Identifier: MIT
// Reading the program's small text files whole.
#pragma once

#include <optional>
#include <string>

namespace engine {

// The bytes of a regular text file, without the UTF-8 byte-order mark that an editor such as
// Notepad may have put first; nothing when it is missing, not a regular file (a directory, a
// pipe that would block) or unreadable.
std::optional<std::string> ReadTextFile(const std::string& path);

// The file's name without its folder, and the absolute folder it is looked for in, both in UTF-8
// whatever the system's narrow encoding, for messages that tell a reader where to put it.
std::string FileNameOf(const std::string& path);
std::string FolderOf(const std::string& path);

} // namespace engine
