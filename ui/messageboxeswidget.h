// SPDX-License-Identifier: MIT
// The modal message boxes with one OK button that the jobs show, over the main window.
#pragma once

#include "engine/windowinterfaces.h"

class QWidget;

// Not a widget itself: each box it shows is a QMessageBox over the window it was given.
class MessageBoxesWidget : public engine::MessageBoxes
{
public:
    explicit MessageBoxesWidget(QWidget* parent)
        : m_parent(parent)
    {
    }
    void show(std::string_view caption, std::string_view text, engine::MessageKind kind) override;

private:
    QWidget* m_parent;
};
