// SPDX-License-Identifier: MIT
// The lines of the help text file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// CR LF, LF CR, a lone LF and a lone CR each end a line; a last line without an end counts.
std::vector<std::string> SplitHelpLines(std::string_view bytes);

// Throws FileError("Unable to open file \"<path>\"") for a missing or unreadable file.
std::vector<std::string> ReadHelpLines(const std::string& path = "help.txt");

} // namespace engine
