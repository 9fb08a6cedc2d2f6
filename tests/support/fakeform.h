// SPDX-License-Identifier: MIT
// A window made of plain values, recording what the jobs do to it.
#pragma once

#include "engine/colorcode.h"
#include "engine/resistorsform.h"
#include "engine/toleranceitems.h"
#include "engine/units.h"
#include "engine/windowinterfaces.h"

#include <array>
#include <ostream>
#include <string>
#include <vector>

struct FakeShape : engine::Shape
{
    engine::Rgb fill = engine::clBody;
    bool shown = true;
    engine::Rgb fillColor() const override { return fill; }
    void setFillColor(engine::Rgb color) override { fill = color; }
    void setShown(bool s) override { shown = s; }
};

struct FakeEdit : engine::Edit
{
    std::string value;
    int focusCount = 0;
    std::string typedText() const override { return value; }
    void giveFocus() override { ++focusCount; }
};

struct FakeDropDown : engine::DropDown
{
    std::string selected;
    std::string selectedText() const override { return selected; }
};

struct FakeRadio : engine::RadioButton
{
    bool checked = false;
    bool isChecked() const override { return checked; }
};

struct FakeResults : engine::ResultsBox
{
    std::vector<std::string> lines;
    void clear() override { lines.clear(); }
    void appendLine(std::string_view line) override { lines.emplace_back(line); }
};

struct Box
{
    std::string caption;
    std::string text;
    engine::MessageKind kind;
    bool operator==(const Box&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Box& box)
{
    return out << '{' << box.caption << " / " << box.text << '}';
}

struct FakeBoxes : engine::MessageBoxes
{
    std::vector<Box> shown;
    void show(std::string_view caption, std::string_view text, engine::MessageKind kind) override
    {
        shown.push_back({ std::string(caption), std::string(text), kind });
    }
};

struct FakeWindow
{
    FakeRadio rbResistor;
    FakeRadio rbResistance;
    FakeEdit edResistance;
    FakeDropDown cbUResistance;
    FakeDropDown cbTolerance;
    FakeResults memoResults;
    std::array<FakeShape, 3> resultBody;
    std::array<FakeShape, engine::kColorCount> squares;
    std::array<FakeShape, 8> rings;
    FakeBoxes boxes;
    engine::ResistorsForm form;

    FakeWindow()
    {
        rbResistor.checked = true;
        cbUResistance.selected = std::string(engine::kKiloOhm);
        cbTolerance.selected = std::string(engine::kNoTolerance);
        form.rbResistor = &rbResistor;
        form.rbResistance = &rbResistance;
        form.edResistance = &edResistance;
        form.cbUResistance = &cbUResistance;
        form.cbTolerance = &cbTolerance;
        form.memoResults = &memoResults;
        form.messages = &boxes;
        for (int i = 0; i < 3; ++i)
            form.resultBody[i] = &resultBody[i];
        for (int code = 0; code < engine::kColorCount; ++code) {
            squares[code].fill = engine::DisplayColor(code);
            form.colorShapes[code] = &squares[code];
        }
        for (int i = 0; i < 8; ++i)
            form.ringShapes[i] = &rings[i];
        resultBody[1].fill = resultBody[2].fill = engine::clLead;
    }
    FakeWindow(const FakeWindow&) = delete;
    FakeWindow& operator=(const FakeWindow&) = delete;

    void determineMode()
    {
        rbResistor.checked = false;
        rbResistance.checked = true;
    }
    // The names of the ring colours, "empty" for the body colour, "?" for any other.
    std::vector<std::string> ringNames(int first) const
    {
        std::vector<std::string> names;
        for (int i = first; i < first + 4; ++i) {
            std::string name = rings[i].fill == engine::clBody ? "empty" : "?";
            for (int code = 0; code < engine::kColorCount; ++code) {
                if (rings[i].fill == engine::DisplayColor(code))
                    name = engine::colorNames[code];
            }
            names.push_back(name);
        }
        return names;
    }
    std::vector<std::string> inputRings() const { return ringNames(0); }
    std::vector<std::string> resultRings() const { return ringNames(4); }
};
