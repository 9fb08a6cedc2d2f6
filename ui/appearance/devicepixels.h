// SPDX-License-Identifier: MIT
// Rectangles painted on whole device pixels, so that they stay exact at any display scale.
#pragma once

class QColor;
class QPainter;
class QRect;
class QSize;

// Fills the whole of a widget of the given size with outline, then its inside with fill. The
// widget's edges are snapped to whole device pixels by rounding where they fall on the device, so
// that shapes of equal size come out within a device pixel of each other; the outline is the
// display scale rounded, and never less than one device pixel, thick on every side.
void PaintOutlinedRect(QPainter& painter, QSize size, const QColor& fill, const QColor& outline);

// Fills the band one logical pixel wide just inside rect, each of its edges snapped as above, so
// that it meets whatever lies inside it (a scroll area's viewport) without a gap or an overlap.
void PaintFrame(QPainter& painter, const QRect& rect, const QColor& color);

// The same for a plain frame around a view whose colour is inside, so that it is as thick on
// every side: the band is the display scale rounded down (never less than one device pixel),
// which every side's snapped pixel holds, and the rest of that pixel takes the view's colour.
void PaintPlainFrame(
    QPainter& painter, const QRect& rect, const QColor& color, const QColor& inside);
