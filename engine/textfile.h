// SPDX-License-Identifier: MIT
// Reading the program's small text files whole.
#pragma once

#include <optional>
#include <string>

namespace engine {

// The bytes of a regular file, or nothing when it is missing, not a regular file (a directory,
// a pipe that would block) or unreadable.
std::optional<std::string> ReadFileBytes(const std::string& path);

} // namespace engine
