// SPDX-License-Identifier: MIT
// Captions that keep whole in a face, style or screen other than the one the fixed layout was made
// for.
#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>

#include <vector>

class QWidget;
class QWindow;

// Whether the control is one whose text the fit fits to the face it is given: a label, a radio
// button or a drop-down.
bool IsCaption(const QWidget* control);

// Fits the labels, radio buttons and drop-downs of a client area once its window is shown, before
// its first paint, and again whenever a font, style or screen change reaches them, since a
// platform theme may set its fonts only after the window is built. A caption whose text needs more
// than its layout width takes the width it needs at the same position, as far as the free space
// before the next control on its row or the client's right edge; where even that is not enough, its
// text takes the largest pixel size that fits, never below a readable minimum. Labels and radio
// buttons then share the smallest size any of them needed, so that captions beside each other look
// alike. Any other control, and everything when every caption fits, keeps its geometry and font.
class CaptionFit : public QObject
{
public:
    CaptionFit(QWidget* client, int clientWidth);

    void fit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void customEvent(QEvent* event) override;

private:
    struct Caption
    {
        QWidget* control;
        QRect layout;
    };

    void fitLater();
    std::vector<int> rooms() const;
    void fitTexts(const std::vector<int>& rooms);
    void fitDropDowns(const std::vector<int>& rooms);

    QWidget* m_client;
    QPointer<QWindow> m_handle;
    int m_clientWidth;
    std::vector<Caption> m_captions;
    bool m_fitting = false;
    bool m_fitPending = false;
};
