// SPDX-License-Identifier: MIT
// Captions that keep whole in a face wider than the one the fixed layout was made for.
#pragma once

class QWidget;

// A label, radio button or drop-down of client whose text needs more than its layout width takes
// the width it needs at the same position, as far as the free space before the next control on
// its row or the client's right edge at clientWidth (the client may not have its size yet);
// where even that is not enough, its text takes the largest pixel size that fits. Any other
// control, and every caption that fits, keeps its geometry and font.
void FitCaptions(QWidget* client, int clientWidth);
