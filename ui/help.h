// SPDX-License-Identifier: MIT
// The help window: the text of help.txt in a read-only box and a Close button.
#pragma once

#include <QWidget>

class HeldFontChange;
class QPlainTextEdit;
class QPushButton;

class TfHelp : public QWidget
{
    Q_OBJECT
public:
    explicit TfHelp(QWidget* parent = nullptr);
    ~TfHelp() override;

    // Replaces the box's content with the lines of help.txt; throws engine::FileError.
    void loadText();
    void btCloseClick();

private:
    QPlainTextEdit* memoHelp = nullptr;
    QPushButton* btClose = nullptr;
    HeldFontChange* m_heldFont = nullptr;
};

// The help window while it lives.
extern TfHelp* fHelp;
