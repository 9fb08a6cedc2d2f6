// SPDX-License-Identifier: MIT
#include "ui/resultsboxwidget.h"

#include "ui/accessibility/accessiblekind.h"
#include "ui/utf8.h"

ResultsBoxWidget::ResultsBoxWidget(QWidget* parent)
    : QPlainTextEdit(parent)
{
    GiveAccessibleKind(this, AccessibleKind::LongText);
    setReadOnly(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void ResultsBoxWidget::appendLine(std::string_view line)
{
    appendPlainText(FromUtf8(line));
}
