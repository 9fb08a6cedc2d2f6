// SPDX-License-Identifier: MIT
// The value field as the find job reads it, with a text interface for screen readers that
// answers every query at once.
#pragma once

#include "engine/windowinterfaces.h"

#include <QLineEdit>

class QAccessibleInterface;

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

// The EditWidget's accessible interface, for QAccessible::installFactory.
QAccessibleInterface* EditAccessibleFactory(const QString& className, QObject* object);
