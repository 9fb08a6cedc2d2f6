// SPDX-License-Identifier: MIT
// The modal message boxes with one OK button that the jobs show, over the main window.
#pragma once

#include "engine/windowinterfaces.h"

class QWidget;

// Each box it shows is a QMessageBox over the window it was given.
class ModalMessageBoxes : public engine::MessageBoxes
{
public:
    explicit ModalMessageBoxes(QWidget* parent)
        : m_parent(parent)
    {
    }
    void show(std::string_view caption, std::string_view text, engine::MessageKind kind) override;

private:
    QWidget* m_parent;
};
