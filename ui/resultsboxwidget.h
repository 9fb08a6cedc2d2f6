// SPDX-License-Identifier: MIT
// The read-only results box that the jobs write their lines into.
#pragma once

#include "engine/windowinterfaces.h"

#include <QPlainTextEdit>

class ResultsBoxWidget : public QPlainTextEdit, public engine::ResultsBox
{
    Q_OBJECT
public:
    explicit ResultsBoxWidget(QWidget* parent);
    void clear() override { QPlainTextEdit::clear(); }
    void appendLine(std::string_view line) override;
};
