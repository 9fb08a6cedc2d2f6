// SPDX-License-Identifier: MIT
// The controls of the main window as the jobs see them.
#pragma once

#include "engine/colorcode.h"
#include "engine/windowinterfaces.h"

#include <array>

namespace engine {

// The rings of each drawn resistor: the four to decode, and the four of the standard resistor.
inline constexpr int kRingCount = 4;

struct ResistorsForm
{
    RadioButton* rbResistor = nullptr;
    RadioButton* rbResistance = nullptr;
    Edit* edResistance = nullptr;
    DropDown* cbUResistance = nullptr;
    DropDown* cbTolerance = nullptr;
    ResultsBox* memoResults = nullptr;
    // Body and leads of the result resistor: Shape4, Shape5, Shape6.
    std::array<Shape*, 3> resultBody {};
    // The palette squares in code order.
    std::array<Shape*, kColorCount> colorShapes {};
    // Input rings shRing1 to shRing4, then result rings shRRing1 to shRRing4.
    std::array<Shape*, 2 * kRingCount> ringShapes {};
    MessageBoxes* messages = nullptr;

    Shape& inputRing(int ring) const { return *ringShapes[ring - 1]; }
    Shape& resultRing(int ring) const { return *ringShapes[kRingCount + ring - 1]; }
    Rgb colorOf(ColorCode code) const { return colorShapes[code]->fillColor(); }
};

} // namespace engine
