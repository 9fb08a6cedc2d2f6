// SPDX-License-Identifier: MIT
// What the application sets up before its first window.
#pragma once

// The Windows 10 style in place of Windows 11's, the interface font, frames on whole device
// pixels, mnemonic letters underlined only on Windows, the window icon, and the accessible
// interfaces of the program's own widgets. The program and its ui tests start alike.
void SetUpApplication();

// Before the application is made. On Windows no folder but the program's own is searched for
// plugins, since any user may create the folder that Qt was built for, and every plugin the
// program needs is built into it.
void UseBuiltInPluginsOnly();
