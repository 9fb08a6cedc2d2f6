// SPDX-License-Identifier: MIT
// The edit, drop-down, radio button and results box of the main window, as the jobs use them.
#pragma once

#include "engine/controls.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

class ValueEdit : public QLineEdit, public engine::Edit
{
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;
    std::string typedText() const override { return text().toStdString(); }
    void giveFocus() override { setFocus(Qt::OtherFocusReason); }
};

// A list to choose from, without free typing, whose items are itemHeight pixels high.
class DropDown : public QComboBox, public engine::DropDown
{
    Q_OBJECT
public:
    DropDown(const QStringList& items, int itemHeight, QWidget* parent);
    std::string selectedText() const override { return currentText().toStdString(); }
    void showPopup() override;

private:
    int m_itemHeight;
    bool m_heightSet = false;
};

class RadioButton : public QRadioButton, public engine::RadioButton
{
    Q_OBJECT
public:
    using QRadioButton::QRadioButton;
    bool isChecked() const override { return QRadioButton::isChecked(); }
};

class ResultsBox : public QPlainTextEdit, public engine::ResultsBox
{
    Q_OBJECT
public:
    explicit ResultsBox(QWidget* parent);
    void clear() override { QPlainTextEdit::clear(); }
    void appendLine(std::string_view line) override;
};
