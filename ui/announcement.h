// SPDX-License-Identifier: MIT
// What assistive technology is told to say: the results of Go! and every change made away from
// the focus, since screen readers read no text that changes there.
#pragma once

#include <QWidget>

class Announcement : public QWidget
{
    Q_OBJECT
public:
    explicit Announcement(QWidget* parent);

    // Says text, after title where one is given; nothing for an empty text.
    void say(const QString& text, const QString& title = {});
};
