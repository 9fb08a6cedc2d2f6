// SPDX-License-Identifier: MIT
// Text that takes a smaller size where it does not fit its place: one rule, and one smallest
// size, for the main window's captions and the About notice.
#pragma once

#include <functional>

class QLabel;
class QWidget;

// The smallest pixel size a text is given, even where it is still too wide.
inline constexpr int kMinimumPixelSize = 9;

// The pixel size of the control's text as its font resolves, and a new one for it alone.
int PixelSize(const QWidget* control);
void SetPixelSize(QWidget* control, int size);

// While fits() is false and size is above the smallest, gives setSize the next smaller size;
// returns the size it stops at.
int ShrinkUntilFits(
    int size, const std::function<void(int)>& setSize, const std::function<bool()>& fits);

// The largest size below start at which fits(size) holds, the smallest if none does, asking
// first at guess and then at each next size up or down, so that fits is asked about a size at
// most once. A text needs more room at a larger size, so fits holds below any size at which it
// holds, and the answer is the one that stepping down from start would give.
int LargestFittingSize(int start, int guess, const std::function<bool(int)>& fits);

// Whether the label's text, wrapped as the label wraps it, lies within the label.
bool LabelShowsWhole(const QLabel* label);
