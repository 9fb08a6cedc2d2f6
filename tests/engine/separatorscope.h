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
        : m_previous(engine::DecimalSeparator())
    {
        engine::SetDecimalSeparator(separator);
    }
    ~SeparatorScope() { engine::SetDecimalSeparator(m_previous); }
    SeparatorScope(const SeparatorScope&) = delete;
    SeparatorScope& operator=(const SeparatorScope&) = delete;

private:
    std::string m_previous;
};
