// SPDX-License-Identifier: MIT
#include "engine/textfile.h"

#include "engine/byteordermark.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <utility>

namespace engine {

namespace {

struct FileCloser
{
    void operator()(std::FILE* file) const { std::fclose(file); }
};

std::string Utf8(const std::filesystem::path& path)
{
    const std::u8string text = path.u8string();
    return { text.begin(), text.end() };
}

} // namespace

// C streams rather than std::ifstream, because a file stream builds the whole std::locale, which
// was a large share of the program's resident memory at start-up.
std::optional<std::string> ReadTextFile(const std::string& path)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return std::nullopt;
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file || std::fseek(file.get(), 0, SEEK_END) != 0)
        return std::nullopt;
    const long size = std::ftell(file.get());
    if (size < 0 || std::fseek(file.get(), 0, SEEK_SET) != 0)
        return std::nullopt;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    const std::size_t read = std::fread(bytes.data(), 1, bytes.size(), file.get());
    if (std::ferror(file.get()))
        return std::nullopt;
    // A file that shrank while being read keeps what was there.
    bytes.resize(read);
    return TextByByteOrderMark(std::move(bytes));
}

std::string FileNameOf(const std::string& path)
{
    return Utf8(std::filesystem::path(path).filename());
}

std::string FolderOf(const std::string& path)
{
    const std::filesystem::path file(path);
    std::error_code error;
    std::filesystem::path folder = std::filesystem::absolute(file, error).parent_path();
    if (error)
        folder = file.parent_path();
    return Utf8(folder.make_preferred());
}

} // namespace engine
