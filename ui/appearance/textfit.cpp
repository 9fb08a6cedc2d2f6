// SPDX-License-Identifier: MIT
#include "ui/appearance/textfit.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>

int PixelSize(const QWidget* control)
{
    return QFontInfo(control->font()).pixelSize();
}

void SetPixelSize(QWidget* control, int size)
{
    QFont font = control->font();
    font.setPixelSize(size);
    control->setFont(font);
}

int ShrinkUntilFits(
    int size, const std::function<void(int)>& setSize, const std::function<bool()>& fits)
{
    while (size > kMinimumPixelSize && !fits())
        setSize(--size);
    return size;
}

bool LabelShowsWhole(const QLabel* label)
{
    const QRect room = label->contentsRect();
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    const QSize needed = label->fontMetrics().boundingRect(room, flags, label->text()).size();
    return needed.width() <= room.width() && needed.height() <= room.height();
}
