// SPDX-License-Identifier: MIT
// One of the two mode buttons, as the jobs ask which is checked.
#pragma once

#include "engine/windowinterfaces.h"

#include <QRadioButton>

class RadioButtonWidget : public QRadioButton, public engine::RadioButton
{
    Q_OBJECT
public:
    using QRadioButton::QRadioButton;
    bool isChecked() const override { return QRadioButton::isChecked(); }
};
