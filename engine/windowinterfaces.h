// SPDX-License-Identifier: MIT
// The operations of the main window that the jobs use, one interface a kind of control; the
// ui implements them over its widgets.
#pragma once

#include "engine/colorcode.h"

#include <string>
#include <string_view>

namespace engine {

class Shape
{
public:
    virtual ~Shape() = default;
    virtual Rgb fillColor() const = 0;
    virtual void setFillColor(Rgb color) = 0;
    virtual void setShown(bool shown) = 0;
};

class Edit
{
public:
    virtual ~Edit() = default;
    virtual std::string typedText() const = 0;
    virtual void giveFocus() = 0;
};

class DropDown
{
public:
    virtual ~DropDown() = default;
    virtual std::string selectedText() const = 0;
};

class RadioButton
{
public:
    virtual ~RadioButton() = default;
    virtual bool isChecked() const = 0;
};

class ResultsBox
{
public:
    virtual ~ResultsBox() = default;
    virtual void clear() = 0;
    virtual void appendLine(std::string_view line) = 0;
};

enum class MessageKind { Error, Warning };

// Modal, with a single OK button; returns when the user has answered.
class MessageBoxes
{
public:
    virtual ~MessageBoxes() = default;
    virtual void show(std::string_view caption, std::string_view text, MessageKind kind) = 0;
};

} // namespace engine
