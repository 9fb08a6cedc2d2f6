// SPDX-License-Identifier: MIT
// Reading the program's small text files whole.
#pragma once

#include <optional>
#include <string>

namespace engine {

// The text of a regular file as UTF-8, by its byte-order mark (engine/byteordermark.h), and its
// bytes as they are without one; nothing when it is missing, not a regular file (a directory, a
// pipe that would block) or unreadable.
std::optional<std::string> ReadTextFile(const std::string& path);

// The file's name without its folder, and the absolute folder it is looked for in, both in UTF-8
// whatever the system's narrow encoding, for messages that tell a reader where to put it.
std::string FileNameOf(const std::string& path);
std::string FolderOf(const std::string& path);

} // namespace engine
