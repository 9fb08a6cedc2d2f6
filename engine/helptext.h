// SPDX-License-Identifier: MIT
// The help text file, as the lines of the help window.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// The lines joined by LF: CR LF, LF CR, a lone LF and a lone CR each end a line, and a last
// line without an end counts, so only the very last line end is dropped. A NUL byte becomes
// U+FFFD, as invalid UTF-8 is shown: screen readers end a line's speech at a NUL.
std::string HelpText(std::string_view bytes);

// Throws FileError("Unable to open file \"<name>\" in <folder>") for a missing or unreadable
// file, naming the absolute folder it was looked for in.
std::string ReadHelpText(const std::string& path = "help.txt");

} // namespace engine
