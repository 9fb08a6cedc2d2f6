// SPDX-License-Identifier: MIT
// The value field as the find job reads it.
#pragma once

#include "engine/windowinterfaces.h"

#include <QLineEdit>

class EditWidget : public QLineEdit, public engine::Edit
{
    Q_OBJECT
public:
    explicit EditWidget(QWidget* parent);
    std::string typedText() const override { return text().toStdString(); }
    void giveFocus() override { setFocus(Qt::OtherFocusReason); }

protected:
    void focusInEvent(QFocusEvent* event) override;
};
