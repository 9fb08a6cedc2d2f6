// SPDX-License-Identifier: MIT
// The engine's texts are UTF-8; Qt's are UTF-16.
#pragma once

#include <QString>

#include <string_view>

inline QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}
