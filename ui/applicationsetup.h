// SPDX-License-Identifier: MIT
// What the application sets up before its first window.
#pragma once

// The interface font, frames on whole device pixels, the window icon, and the accessible
// interfaces of the program's own widgets. The program and its ui tests start alike.
void SetUpApplication();
