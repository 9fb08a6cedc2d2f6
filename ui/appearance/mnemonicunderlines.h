// SPDX-License-Identifier: MIT
// The menus' captions as the layout gives them: the mnemonic letters work without an underline.
#pragma once

// Once, after the application's style is set; Windows' own style underlines them while Alt is down.
void HideMnemonicUnderlines();
