// SPDX-License-Identifier: MIT
// What a screen reader is told of the rings: those that a find painted, and each ring painted or
// cleared by a palette square or Clear.
#pragma once

#include "engine/resistorsform.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// What Go! says: the lines of the results box and, after a find that wrote any, the rings it
// painted, as the lower drawing shows them ("rings: yellow, violet, red, no tolerance ring").
std::string GoSaid(const ResistorsForm& form, std::string_view results);

// What a palette square or Clear (kClearRing) did to the rings to decode, the count before and
// after it given: the ring painted or cleared, "four rings already" or "no ring to clear", then
// the rings past the count still painted from before the last Go!, which the next Go! decodes
// with the new ones, and those within it that a find emptied. Nothing in the find mode, where
// neither changes a ring, nor where an error box has said why a ring stays empty.
std::string RingChangeSaid(
    const ResistorsForm& form, std::int32_t before, std::int32_t count, std::int32_t code);

} // namespace engine
