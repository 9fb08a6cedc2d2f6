// SPDX-License-Identifier: MIT
// A drop-down as screen readers read it: named by its label, its item as value and as text.
#pragma once

class DropDownWidget;
class QAccessibleInterface;

// The interface of a drop-down given AccessibleKind::DropDown.
QAccessibleInterface* MakeDropDownAccessible(DropDownWidget* dropDown);
