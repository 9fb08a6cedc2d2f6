// SPDX-License-Identifier: MIT
#include "ui/captionfit.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyleOptionComboBox>

#include <algorithm>

namespace {

// What a caption keeps clear of the next control, so that its text never touches that frame.
constexpr int kGap = 2;

// The width the control's text needs at its present font; 0 for a control without a caption.
int NeededWidth(const QWidget* control)
{
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        const int margins = label->width() - label->contentsRect().width();
        return label->fontMetrics().horizontalAdvance(label->text()) + margins;
    }
    if (const auto* radio = qobject_cast<const QRadioButton*>(control))
        return radio->sizeHint().width();
    if (const auto* box = qobject_cast<const QComboBox*>(control)) {
        // A drop-down draws its current item into its edit field, clipped there.
        QStyleOptionComboBox option;
        option.initFrom(box);
        const int field
            = box->style()
                  ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box)
                  .width();
        int widest = 0;
        for (int i = 0; i < box->count(); ++i)
            widest = std::max(widest, box->fontMetrics().horizontalAdvance(box->itemText(i)));
        return box->width() - field + widest;
    }
    return 0;
}

// The rightmost x the control may reach: the next control on its row, or the client's edge.
int RightLimit(const QWidget* control, const QWidget* client, int clientWidth)
{
    const QRect own = control->geometry();
    int limit = clientWidth;
    for (const auto* other : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect theirs = other->geometry();
        if (other != control && theirs.left() > own.left() && theirs.top() <= own.bottom()
            && theirs.bottom() >= own.top())
            limit = std::min(limit, theirs.left());
    }
    return limit - kGap;
}

void FitCaption(QWidget* control, const QWidget* client, int clientWidth)
{
    const int needed = NeededWidth(control);
    if (needed <= control->width())
        return;
    const int room
        = std::max(control->width(), RightLimit(control, client, clientWidth) - control->x());
    control->resize(std::min(needed, room), control->height());
    QFont font = control->font();
    while (NeededWidth(control) > control->width() && font.pixelSize() > 1) {
        font.setPixelSize(font.pixelSize() - 1);
        control->setFont(font);
    }
}

} // namespace

void FitCaptions(QWidget* client, int clientWidth)
{
    for (auto* control : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        FitCaption(control, client, clientWidth);
}
