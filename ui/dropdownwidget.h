// SPDX-License-Identifier: MIT
// A list to choose from, without free typing, as the find job reads it.
#pragma once

#include "engine/windowinterfaces.h"

#include <QComboBox>

class DropDownWidget : public QComboBox, public engine::DropDown
{
    Q_OBJECT
public:
    // Each item is itemHeight pixels high in the open list.
    DropDownWidget(const QStringList& items, int itemHeight, QWidget* parent);
    std::string selectedText() const override { return currentText().toStdString(); }
    void showPopup() override;

private:
    int m_itemHeight;
    bool m_heightSet = false;
};
