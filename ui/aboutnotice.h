// SPDX-License-Identifier: MIT
// The About notice: a borderless window at the screen's top-left corner, hidden by a click on it
// or by Escape.
#pragma once

#include <QWidget>

class QLabel;

class AboutNotice : public QWidget
{
    Q_OBJECT
public:
    explicit AboutNotice(QWidget* owner);

    void setTitle(const QString& title);
    // Lines end with a carriage return.
    void setText(const QString& text);
    // At 0, 0 of the screen; never hides by itself.
    void showNotice();

Q_SIGNALS:
    // Whichever way it was hidden: a click, its close button, Escape or the menu.
    void hidden();

protected:
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The title and the text at the notice's font where they show whole, else at the largest
    // pixel size where they do.
    void fitText();
    void setTextFont(const QFont& text);

    QLabel* m_title = nullptr;
    QLabel* m_body = nullptr;
};
