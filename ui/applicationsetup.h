// SPDX-License-Identifier: MIT
// What the application sets up before its first window.
#pragma once

// On Windows the Windows 10 style, the interface font, frames on whole device pixels, elsewhere
// mnemonic letters without underlines, the window icon, and the accessible interfaces of the
// program's own widgets. The program and its ui tests
// start alike.
void SetUpApplication();

// Before the application is made: on Windows, where every Qt plugin is built into the program,
// no folder but the program's own (which Qt adds) is searched for more, since the folder Qt was
// built for lies at the top of a drive, where any user may create it.
void UseBuiltInPluginsOnly();
