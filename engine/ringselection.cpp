// SPDX-License-Identifier: MIT
#include "engine/ringselection.h"

#include <string>

namespace engine {

void RingColorClick(const ResistorsForm& form, std::int32_t& count, std::int32_t code)
{
    if (!form.rbResistance->isChecked())
        return;
    if (code == kClearRing) {
        if (count >= 1) {
            form.inputRing(count).setFillColor(clBody);
            --count;
        }
        return;
    }
    // At four painted rings a further colour is ignored without a message. The range check keeps
    // code a valid index into colorNames and the palette.
    if (count >= kRingCount || code < 0 || code >= kColorCount)
        return;
    ++count;
    // With three rings painted, green makes count 4 but has no tolerance, so count returns to 3
    // and the fourth ring keeps its colour.
    if (count == kRingCount && !ToleranceOfCode(code)) {
        form.messages->show("Invalid color",
            std::string(colorNames[code]) + " is n/a for 4th ring!", MessageKind::Error);
        --count;
        return;
    }
    form.inputRing(count).setFillColor(form.colorOf(code));
}

void ResetRings(const ResistorsForm& form, std::int32_t& ringCount)
{
    for (int ring = 1; ring <= kRingCount; ++ring) {
        form.inputRing(ring).setFillColor(clBody);
        form.resultRing(ring).setFillColor(clBody);
    }
    // The count alone says which ring is next, so the next click paints ring 1.
    ringCount = 0;
    form.memoResults->clear();
    if (form.rbResistor->isChecked())
        form.edResistance->giveFocus();
}

} // namespace engine
