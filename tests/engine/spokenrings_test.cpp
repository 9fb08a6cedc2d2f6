// SPDX-License-Identifier: MIT
#include "engine/job.h"
#include "engine/ringselection.h"
#include "engine/spokenrings.h"

#include "separatorscope.h"
#include "tests/support/e24.h"
#include "tests/support/fakeform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

std::string Lines(const Strings& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += (text.empty() ? "" : "\n") + line;
    return text;
}

// Does an action as the main window does and returns what it says to it, with the lines of the
// results box as RESULTS. The actions: a square by its colour name, "clear", "go", "find",
// "determine", "type TEXT" into the value field, "tolerance ITEM".
std::string Said(FakeWindow& window, std::int32_t& count, const std::string& action)
{
    const std::int32_t before = count;
    if (action == "go") {
        engine::RunJob(window.form, kE24, count);
        const std::string results = Lines(window.memoResults.lines);
        std::string said = engine::GoSaid(window.form, results);
        if (!results.empty() && said.starts_with(results))
            said.replace(0, results.size(), "RESULTS");
        return said;
    }
    if (action == "find" || action == "determine") {
        window.rbResistor.checked = action == "find";
        window.rbResistance.checked = action == "determine";
    } else if (action.starts_with("type ")) {
        window.edResistance.value = action.substr(5);
    } else if (action.starts_with("tolerance ")) {
        window.cbTolerance.selected = action.substr(10);
    } else {
        const auto found = std::find(engine::colorNames.begin(), engine::colorNames.end(), action);
        if (found == engine::colorNames.end() && action != "clear")
            ADD_FAILURE() << "no such action: " << action;
        const std::int32_t code = action == "clear"
            ? engine::kClearRing
            : std::int32_t(found - engine::colorNames.begin());
        engine::RingColorClick(window.form, count, code);
        return engine::RingChangeSaid(window.form, before, count, code);
    }
    return {};
}

struct SpokenCase
{
    const char* name;
    Strings actions;
    Strings said;
};

const SpokenCase kSpoken[] = {
    { "a find says its lines, then its rings", { "type 4,6", "go" },
        { "RESULTS\nrings: yellow, violet, red, no tolerance ring" } },
    { "a find's tolerance ring is said by its colour", { "type 4,6", "tolerance   5%", "go" },
        { "RESULTS\nrings: yellow, violet, red, gold" } },
    // The rings of the last find are still drawn, but a refused find has no answer to tell.
    { "a refused find says nothing", { "type 4,6", "go", "type 0", "go", "type ", "go" },
        { "RESULTS\nrings: yellow, violet, red, no tolerance ring" } },
    { "a determine says only its lines", { "determine", "yellow", "violet", "red", "go" },
        { "ring 1: yellow", "ring 2: violet", "ring 3: red", "RESULTS" } },
    { "a refused determine says nothing", { "determine", "brown", "go" }, { "ring 1: brown" } },
    { "each ring painted is said by its place and colour",
        { "determine", "brown", "black", "red", "gold" },
        { "ring 1: brown", "ring 2: black", "ring 3: red", "ring 4: gold" } },
    { "clear says which ring it emptied", { "determine", "brown", "black", "clear", "clear" },
        { "ring 1: brown", "ring 2: black", "ring 2 cleared", "ring 1 cleared" } },
    { "a fifth colour", { "determine", "brown", "black", "red", "gold", "silver" },
        { "ring 1: brown", "ring 2: black", "ring 3: red", "ring 4: gold", "four rings already" } },
    { "clear with no ring", { "determine", "clear" }, { "no ring to clear" } },
    { "palette and clear say nothing in the find mode", { "brown", "clear" }, {} },
    { "after a determine the rings past the count are still painted",
        { "determine", "yellow", "violet", "red", "go", "brown", "black" },
        { "ring 1: yellow", "ring 2: violet", "ring 3: red", "RESULTS",
            "ring 1: brown; still painted from before: ring 2: violet, ring 3: red",
            "ring 2: black; still painted from before: ring 3: red" } },
    { "clear after a determine", { "determine", "yellow", "violet", "red", "gold", "go", "clear" },
        { "ring 1: yellow", "ring 2: violet", "ring 3: red", "ring 4: gold", "RESULTS",
            "no ring to clear; still painted from before: ring 1: yellow, ring 2: violet, "
            "ring 3: red, ring 4: gold" } },
    // A find empties the rings to decode but keeps their count.
    { "a ring painted after a find",
        { "determine", "yellow", "violet", "find", "type 4,6", "go", "determine", "red" },
        { "ring 1: yellow", "ring 2: violet",
            "RESULTS\nrings: yellow, violet, red, no tolerance ring",
            "ring 3: red; empty: ring 1, ring 2" } },
    { "a ring cleared after a refused find",
        { "determine", "brown", "black", "red", "find", "type 0", "go", "determine", "clear" },
        { "ring 1: brown", "ring 2: black", "ring 3: red",
            "ring 3 cleared; empty: ring 1, ring 2" } },
    { "a fifth colour after a find",
        { "determine", "brown", "black", "red", "gold", "find", "go", "determine", "silver" },
        { "ring 1: brown", "ring 2: black", "ring 3: red", "ring 4: gold",
            "four rings already; empty: ring 1, ring 2, ring 3, ring 4" } },
    { "a refused fourth ring after a find says nothing, its box said why",
        { "determine", "red", "red", "red", "find", "go", "determine", "white" },
        { "ring 1: red", "ring 2: red", "ring 3: red" } },
};

TEST(SpokenRings, WhatEachActionSays)
{
    const SeparatorScope separator(",");
    for (const auto& row : kSpoken) {
        SCOPED_TRACE(row.name);
        FakeWindow window;
        std::int32_t count = 0;
        Strings said;
        for (const std::string& action : row.actions) {
            if (std::string spoken = Said(window, count, action); !spoken.empty())
                said.push_back(spoken);
        }
        EXPECT_EQ(said, row.said);
    }
}

} // namespace
