// SPDX-License-Identifier: MIT
#include "engine/textfile.h"

#include <filesystem>
#include <fstream>

namespace engine {

std::optional<std::string> ReadFileBytes(const std::string& path)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return std::nullopt;
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file)
        return std::nullopt;
    std::string bytes(static_cast<std::size_t>(file.tellg()), '\0');
    file.seekg(0);
    file.read(bytes.data(), std::streamsize(bytes.size()));
    if (file.bad())
        return std::nullopt;
    // A file that shrank while being read keeps what was there.
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    return bytes;
}

} // namespace engine
