// SPDX-License-Identifier: MIT
// The application's style, with the borders that Qt's Fusion and Windows styles break at
// display scales above 100 % drawn on whole device pixels: the plain frames, and under the Windows
// style also the value field's, the drop-downs' and the buttons'.
#pragma once

// Wraps the application's style where it is Fusion or windowsvista; any other style is left as
// it is.
void UseWholePixelFrames();
