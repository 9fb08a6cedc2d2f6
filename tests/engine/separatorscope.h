// SPDX-License-Identifier: MIT
// The decimal separator for one scope, restored when it ends, also after a failed assertion.
#pragma once

#include "engine/numbertext.h"

#include <string>
#include <string_view>

class SeparatorScope
{
public:
    explicit SeparatorScope(std::string_view separator)
        : m_previous(SeparatorInUse())
    {
        engine::SetDecimalSeparator(separator);
    }
    ~SeparatorScope() { engine::SetDecimalSeparator(m_previous); }
    SeparatorScope(const SeparatorScope&) = delete;
    SeparatorScope& operator=(const SeparatorScope&) = delete;

private:
    // As a person sees it: between the digits of a written number.
    static std::string SeparatorInUse()
    {
        const std::string half = engine::NumberText(0.5);
        return half.substr(1, half.size() - 2);
    }

    std::string m_previous;
};
