// SPDX-License-Identifier: MIT
#include "engine/byteordermark.h"

#include <cstddef>
#include <string_view>

namespace engine {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

void AppendUtf8(std::string& text, char32_t c)
{
    if (c < 0x80) {
        text += char(c);
    } else if (c < 0x800) {
        text += char(0xC0 | (c >> 6));
        text += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        text += char(0xE0 | (c >> 12));
        text += char(0x80 | ((c >> 6) & 0x3F));
        text += char(0x80 | (c & 0x3F));
    } else {
        text += char(0xF0 | (c >> 18));
        text += char(0x80 | ((c >> 12) & 0x3F));
        text += char(0x80 | ((c >> 6) & 0x3F));
        text += char(0x80 | (c & 0x3F));
    }
}

bool IsHighSurrogate(char32_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool IsLowSurrogate(char32_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

std::string Utf8FromUtf16(std::string_view bytes, bool bigEndian)
{
    const auto unitAt = [&](std::size_t i) {
        const auto first = char32_t(static_cast<unsigned char>(bytes[i]));
        const auto second = char32_t(static_cast<unsigned char>(bytes[i + 1]));
        return bigEndian ? (first << 8 | second) : (second << 8 | first);
    };
    const std::size_t units = bytes.size() / 2;
    std::string text;
    text.reserve(bytes.size());
    for (std::size_t i = 0; i < units; ++i) {
        char32_t c = unitAt(2 * i);
        if (IsHighSurrogate(c) && i + 1 < units && IsLowSurrogate(unitAt(2 * i + 2))) {
            c = 0x10000 + ((c - 0xD800) << 10) + (unitAt(2 * i + 2) - 0xDC00);
            ++i;
        } else if (IsHighSurrogate(c) || IsLowSurrogate(c)) {
            c = kReplacement;
        }
        AppendUtf8(text, c);
    }
    if (bytes.size() % 2 != 0)
        AppendUtf8(text, kReplacement);
    return text;
}

} // namespace

std::string TextByByteOrderMark(std::string bytes)
{
    const std::string_view view = bytes;
    if (view.starts_with("\xEF\xBB\xBF")) {
        bytes.erase(0, 3);
        return bytes;
    }
    if (view.starts_with("\xFF\xFE"))
        return Utf8FromUtf16(view.substr(2), false);
    if (view.starts_with("\xFE\xFF"))
        return Utf8FromUtf16(view.substr(2), true);
    return bytes;
}

} // namespace engine
