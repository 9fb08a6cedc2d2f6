// SPDX-License-Identifier: MIT
// A text file's bytes as UTF-8, by the byte-order mark that an editor such as Notepad put first.
#pragma once

#include <string>

namespace engine {

// A UTF-8 mark is dropped; UTF-16 after its mark (little- or big-endian, Notepad's "Unicode" and
// "Unicode big endian") becomes UTF-8, an unpaired surrogate or an odd last byte each becoming
// U+FFFD. Bytes without a mark are returned as they are.
std::string TextByByteOrderMark(std::string bytes);

} // namespace engine
