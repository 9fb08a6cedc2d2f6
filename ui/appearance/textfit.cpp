// SPDX-License-Identifier: MIT
#include "ui/appearance/textfit.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>

#include <algorithm>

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

int LargestFittingSize(int start, int guess, const std::function<bool(int)>& fits)
{
    if (start <= kMinimumPixelSize)
        return start;
    int size = std::clamp(guess, kMinimumPixelSize, start - 1);
    if (fits(size)) {
        while (size + 1 < start && fits(size + 1))
            ++size;
        return size;
    }
    while (size > kMinimumPixelSize) {
        --size;
        // The smallest size is the answer whether the text fits at it or not.
        if (size == kMinimumPixelSize || fits(size))
            break;
    }
    return size;
}

bool LabelShowsWhole(const QLabel* label)
{
    const QRect room = label->contentsRect();
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    const QSize needed = label->fontMetrics().boundingRect(room, flags, label->text()).size();
    return needed.width() <= room.width() && needed.height() <= room.height();
}
