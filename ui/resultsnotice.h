// SPDX-License-Identifier: MIT
// A notification without a look of its own that tells assistive technology the results of Go!,
// since screen readers read no text that changes away from the focus.
#pragma once

#include <QWidget>

class QPlainTextEdit;

class ResultsNotice : public QWidget
{
    Q_OBJECT
public:
    ResultsNotice(const QPlainTextEdit* results, QWidget* parent);

    // Shows the notice again with the results as its description; nothing for empty results.
    void announce();

private:
    const QPlainTextEdit* m_results;
};
