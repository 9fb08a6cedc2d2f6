// SPDX-License-Identifier: MIT
// The help window: the text of help.txt in a read-only box and a Close button.
#pragma once

#include <QMargins>
#include <QWidget>

class Announcement;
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
    // Opens at the fixed place where the whole frame lies on the available area of the screen,
    // else moved just enough, and made smaller only where that area is smaller than the window.
    void setVisible(bool visible) override;

protected:
    void moveEvent(QMoveEvent* event) override;
    // Shift+Tab on Close goes back to the text, at its caret, though the text is no tab stop.
    bool focusNextPrevChild(bool next) override;

private:
    // The text's font made fixed-pitch and let through to the text, once.
    void settleFont();
    // Moves the window, its frame given, where that frame lies on the screen, if it does not.
    void placeFrame(const QRect& frame);

    QPlainTextEdit* memoHelp = nullptr;
    QPushButton* btClose = nullptr;
    HeldFontChange* m_heldFont = nullptr;
    // Tells screen readers, each time the window opens, where they are and how to read on.
    Announcement* m_announcement = nullptr;
    bool m_opened = false;
    bool m_fontSettled = false;
    // The frame that the last placing counted.
    QMargins m_frameMargins;
};

// The help window while it lives.
extern TfHelp* fHelp;
