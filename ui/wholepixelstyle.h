// SPDX-License-Identifier: MIT
// The application's style, with the frames that Qt 6.4's Fusion style loses at fractional
// display scales drawn on whole device pixels.
#pragma once

// Wraps the application's style where it is Fusion; any other style is left as it is.
void UseWholePixelFrames();
