// SPDX-License-Identifier: MIT
// The modal message box with one OK button that the jobs show.
#pragma once

#include "engine/controls.h"

class QWidget;

class MessageBoxes : public engine::MessageBoxes
{
public:
    explicit MessageBoxes(QWidget* parent)
        : m_parent(parent)
    {
    }
    void show(std::string_view caption, std::string_view text, engine::MessageKind kind) override;

private:
    QWidget* m_parent;
};
