// SPDX-License-Identifier: MIT
#include "engine/job.h"
#include "engine/numbertext.h"
#include "engine/ringselection.h"

#include "separatorscope.h"
#include "tests/support/e24.h"
#include "tests/support/fakeform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

// Plays clicks on a fake window and checks the ring palette, Clear, Reset and Go. Press turns each
// word of a sequence into an engine call; the window holds the ring fills, result lines and
// message boxes, while the ring count lives in the test and is passed by reference from call to
// call. That count decides which ring the next colour paints, so the order of presses matters. A
// sequence is judged by its final rings and count and by all lines and boxes it left.
Box InvalidRings(const char* text)
{
    return { "Invalid ring colors", text, engine::MessageKind::Error };
}
// Box for a colour refused at the moment it is clicked; InvalidRings is for rings refused at Go.
Box InvalidColor(const char* text)
{
    return { "Invalid color", text, engine::MessageKind::Error };
}

// The names of four unpainted rings, used for the input rings as well as the result rings.
const Strings kEmpty { "empty", "empty", "empty", "empty" };
// What a Go in the find mode writes for the entry of every sequence.
const Strings kFound { " Resistance = 4,6 k\u03A9", " Nearest standard resistance = 4,7 k\u03A9" };

// Presses a square by its colour name, or "clear", "reset", "go", "find", "determine".
void Press(FakeWindow& window, std::int32_t& ringCount, const std::string& action)
{
    if (action == "clear") {
        engine::RingColorClick(window.form, ringCount, engine::kClearRing);
    } else if (action == "reset") {
        engine::ResetRings(window.form, ringCount);
    } else if (action == "go") {
        // In the determine mode this sets ringCount back to 0, whether the rings are decoded or
        // refused; in the find mode it leaves the count as it was.
        engine::RunJob(window.form, kE24, ringCount);
    } else if (action == "find") {
        // The mode is held in two flags, so both are changed together.
        window.rbResistor.checked = true;
        window.rbResistance.checked = false;
    } else if (action == "determine") {
        window.determineMode();
    } else {
        // The position of a name in colorNames is its colour code. For an unknown name std::find
        // returns the end, and the index is then the length of the list.
        const auto code = std::find(engine::colorNames.begin(), engine::colorNames.end(), action)
            - engine::colorNames.begin();
        // A failed ASSERT returns from Press only, so the calling test goes on with its next
        // press. ASSERT also requires a function that returns void, as this one does.
        ASSERT_LT(code, engine::kColorCount) << action;
        engine::RingColorClick(window.form, ringCount, std::int32_t(code));
    }
}

// One row: the presses in order, then the state expected after the last of them.
struct SequenceCase
{
    const char* name;
    Strings presses;
    // From first to fourth ring. A decoded or refused Go leaves these colours in place, so they
    // can be filled while count is 0.
    Strings inputRings;
    // The count after the last press. It can differ from the number of painted rings: after brown,
    // black and a Go in the find mode the rings are empty but the count is still 2, so red paints
    // the third ring and makes it 3.
    std::int32_t count;
    // Defaults to nothing, so rows without output can leave it off. A row that expects only a box
    // must still write {} here to reach the next field.
    Strings lines = {};
    std::vector<Box> boxes = {};
};

// Decoding joins two digits and multiplies: yellow, violet, red is 47 * 100 = 4700, shown as 4,7
// k. A colour refused for the fourth ring leaves the count at 3, so a valid one may follow at
// once, and a Clear takes back the third ring: red, red, red, blue, clear ends with two reds. Gold
// and silver are accepted as digits when clicked and refused only at Go, where gold is reported
// before silver.
const SequenceCase kSequences[] = {
    { "palette ignored in find mode", { "brown", "red" }, kEmpty, 0 },
    { "clear with no ring does nothing", { "determine", "clear" }, kEmpty, 0 },
    { "clear ignored in find mode", { "determine", "brown", "find", "clear" },
        { "brown", "empty", "empty", "empty" }, 1 },
    { "four rings and a fifth ignored", { "determine", "brown", "black", "red", "gold", "violet" },
        { "brown", "black", "red", "gold" }, 4 },
    { "clear takes the last ring back", { "determine", "brown", "black", "red", "gold", "clear" },
        { "brown", "black", "red", "empty" }, 3 },
    { "clear twice", { "determine", "brown", "black", "clear", "clear", "clear" }, kEmpty, 0 },
    { "white refused as fourth ring", { "determine", "red", "red", "red", "white" },
        { "red", "red", "red", "empty" }, 3, {}, { InvalidColor("white is n/a for 4th ring!") } },
    { "green refused as fourth ring", { "determine", "red", "red", "red", "green", "silver" },
        { "red", "red", "red", "silver" }, 4, {}, { InvalidColor("green is n/a for 4th ring!") } },
    { "gold and silver accepted as first rings", { "determine", "gold", "silver", "gold" },
        { "gold", "silver", "gold", "empty" }, 3 },
    { "right after a refusal the count is three",
        { "determine", "red", "red", "red", "blue", "clear" }, { "red", "red", "empty", "empty" },
        2, {}, { InvalidColor("blue is n/a for 4th ring!") } },
    { "reset empties everything", { "determine", "brown", "black", "red", "go", "reset" }, kEmpty,
        0 },
    { "four rings decoded", { "determine", "yellow", "violet", "red", "gold", "go" },
        { "yellow", "violet", "red", "gold" }, 0,
        { " 1st ring = yellow; 1st digit value = 4", " 2nd ring = violet; 2nd digit value = 7",
            " 3rd ring = red; multiplier = 100", " 4th ring = gold; tolerance = 5%", "",
            " Resistance = 4,7 k\u03A9" } },
    { "no fourth ring", { "determine", "brown", "black", "orange", "go" },
        { "brown", "black", "orange", "empty" }, 0,
        { " 1st ring = brown; 1st digit value = 1", " 2nd ring = black; 2nd digit value = 0",
            " 3rd ring = orange; multiplier = 1000",
            " 4th ring not specified; tolerance supposed to be 20%", "",
            " Resistance = 10 k\u03A9" } },
    { "black fourth ring is 20 percent", { "determine", "red", "red", "black", "black", "go" },
        { "red", "red", "black", "black" }, 0,
        { " 1st ring = red; 1st digit value = 2", " 2nd ring = red; 2nd digit value = 2",
            " 3rd ring = black; multiplier = 1", " 4th ring = black; tolerance = 20%", "",
            " Resistance = 22 \u03A9" } },
    { "silver multiplier", { "determine", "black", "brown", "silver", "silver", "go" },
        { "black", "brown", "silver", "silver" }, 0,
        { " 1st ring = black; 1st digit value = 0", " 2nd ring = brown; 2nd digit value = 1",
            " 3rd ring = silver; multiplier = 0,01", " 4th ring = silver; tolerance = 10%", "",
            " Resistance = 0,01 \u03A9" } },
    { "largest value", { "determine", "white", "white", "white", "brown", "go" },
        { "white", "white", "white", "brown" }, 0,
        { " 1st ring = white; 1st digit value = 9", " 2nd ring = white; 2nd digit value = 9",
            " 3rd ring = white; multiplier = 1e+9", " 4th ring = brown; tolerance = 1%", "",
            " Resistance = 99 G\u03A9" } },
    { "exponent multiplier text", { "determine", "green", "blue", "yellow", "go" },
        { "green", "blue", "yellow", "empty" }, 0,
        { " 1st ring = green; 1st digit value = 5", " 2nd ring = blue; 2nd digit value = 6",
            " 3rd ring = yellow; multiplier = 1e+4",
            " 4th ring not specified; tolerance supposed to be 20%", "",
            " Resistance = 560 k\u03A9" } },
    { "megaohm", { "determine", "orange", "orange", "green", "go" },
        { "orange", "orange", "green", "empty" }, 0,
        { " 1st ring = orange; 1st digit value = 3", " 2nd ring = orange; 2nd digit value = 3",
            " 3rd ring = green; multiplier = 1e+5",
            " 4th ring not specified; tolerance supposed to be 20%", "",
            " Resistance = 3,3 M\u03A9" } },
    { "leading black accepted", { "determine", "black", "red", "red", "go" },
        { "black", "red", "red", "empty" }, 0,
        { " 1st ring = black; 1st digit value = 0", " 2nd ring = red; 2nd digit value = 2",
            " 3rd ring = red; multiplier = 100",
            " 4th ring not specified; tolerance supposed to be 20%", "",
            " Resistance = 200 \u03A9" } },
    { "two rings only", { "determine", "brown", "black", "go" },
        { "brown", "black", "empty", "empty" }, 0, {},
        { InvalidRings("You must at least specify the color of the 3 first rings!") } },
    { "both black", { "determine", "black", "black", "red", "go" },
        { "black", "black", "red", "empty" }, 0, {},
        { InvalidRings("1st and 2nd ring can't be both black!") } },
    { "gold digit", { "determine", "black", "gold", "red", "go" },
        { "black", "gold", "red", "empty" }, 0, {},
        { InvalidRings("1st and 2nd ring can't be gold!") } },
    { "silver digit", { "determine", "silver", "black", "red", "go" },
        { "silver", "black", "red", "empty" }, 0, {},
        { InvalidRings("1st and 2nd ring can't be silver!") } },
    { "gold before silver", { "determine", "silver", "gold", "red", "go" },
        { "silver", "gold", "red", "empty" }, 0, {},
        { InvalidRings("1st and 2nd ring can't be gold!") } },
    // After a Go the rings stay while the count is 0, so new colours paint over old ones.
    { "next colours paint over old rings",
        { "determine", "yellow", "violet", "red", "gold", "go", "brown", "black", "go" },
        { "brown", "black", "red", "gold" }, 0,
        { " 1st ring = brown; 1st digit value = 1", " 2nd ring = black; 2nd digit value = 0",
            " 3rd ring = red; multiplier = 100", " 4th ring = gold; tolerance = 5%", "",
            " Resistance = 1 k\u03A9" } },
    // A Go in the find mode empties the input rings but keeps their count.
    { "find keeps the count", { "determine", "brown", "black", "find", "go", "determine", "red" },
        { "empty", "empty", "red", "empty" }, 3, kFound },
    { "find with four rings blocks the palette",
        { "determine", "brown", "black", "red", "gold", "find", "go", "determine", "red" }, kEmpty,
        4, kFound },
    { "refused determine still resets the count",
        { "determine", "brown", "go", "red", "green", "blue" }, { "red", "green", "blue", "empty" },
        3, {}, { InvalidRings("You must at least specify the color of the 3 first rings!") } },
};

TEST(RingsAndDetermine, ClickSequences)
{
    // The expected lines contain decimal commas, as in "multiplier = 0,01".
    const SeparatorScope separator(",");
    for (const auto& row : kSequences) {
        SCOPED_TRACE(row.name);
        // A new window for each row, so that no rings, lines or boxes carry over. It starts in the
        // find mode, which is why most rows press "determine" first.
        FakeWindow window;
        // Needed by the rows that press Go in the find mode; kFound is the answer to this entry.
        window.edResistance.value = "4,6";
        // Starts at 0 to match the empty rings of the new window.
        std::int32_t ringCount = 0;
        for (const std::string& press : row.presses)
            Press(window, ringCount, press);
        EXPECT_EQ(window.inputRings(), row.inputRings);
        EXPECT_EQ(ringCount, row.count);
        EXPECT_EQ(window.memoResults.lines, row.lines);
        // Compares the whole list, so a box that a row does not expect fails it too.
        EXPECT_EQ(window.boxes.shown, row.boxes);
    }
}

TEST(RingsAndDetermine, DetermineHidesAndEmptiesTheResultResistor)
{
    FakeWindow window;
    window.determineMode();
    // Paints the four result rings first; otherwise the check that they are empty could pass
    // without Go doing anything.
    for (int i = 4; i < 8; ++i)
        window.rings[i].fill = engine::DisplayColor(2);
    std::int32_t ringCount = 0;
    // Two rings are too few, so this Go is refused with a message. The result resistor must be
    // hidden and emptied even then.
    for (const char* press : { "brown", "black", "go" })
        Press(window, ringCount, press);
    for (const auto& shape : window.resultBody)
        EXPECT_FALSE(shape.shown);
    for (int i = 4; i < 8; ++i)
        EXPECT_FALSE(window.rings[i].shown);
    // Hidden and empty are separate states: the loops above check visibility, this one the fill.
    EXPECT_EQ(window.resultRings(), kEmpty);
}

TEST(RingsAndDetermine, ResetGivesTheEditFocusInFindModeOnly)
{
    FakeWindow window;
    // An old line is put in so that the check for an empty memo proves that Reset cleared it.
    window.memoResults.lines = { " old" };
    // Hidden beforehand, so that a Reset that showed the resistor again would be noticed.
    window.resultBody[0].shown = false;
    std::int32_t ringCount = 2;
    engine::ResetRings(window.form, ringCount);
    // No mode has been chosen yet, so this is the find mode of a new window.
    EXPECT_EQ(window.edResistance.focusCount, 1);
    EXPECT_TRUE(window.memoResults.lines.empty());
    EXPECT_FALSE(window.resultBody[0].shown) << "Reset leaves the visibility alone";
    window.determineMode();
    engine::ResetRings(window.form, ringCount);
    // The counter adds up over both resets, so a total still at 1 means the second one, in the
    // determine mode, did not move the focus.
    EXPECT_EQ(window.edResistance.focusCount, 1);
}

} // namespace
