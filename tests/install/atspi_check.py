# SPDX-License-Identifier: MIT
# Run by atspi_test.sh inside its own D-Bus session: the main window as the AT-SPI bridge shows
# it to a screen reader, the determine job done through actions alone, and presses that answer at
# once, each counted. Argument: a file to make once the listeners are registered.
import os
import sys
import time

import pyatspi
from gi.repository import Atspi, GLib

APP = "tarnvik"
EXPECTED_LINES = [
    " 1st ring = yellow; 1st digit value = 4",
    " 2nd ring = violet; 2nd digit value = 7",
    " 3rd ring = red; multiplier = 100",
    " 4th ring = gold; tolerance = 5%",
    "",
    " Resistance = 4.7 k\u03a9",
]
failures = []
# Where the program's Qt raises announcements (6.8 and later), the bridge sends each one.
QT_VERSION = tuple(int(part) for part in os.environ.get("TARNVIK_QT_VERSION", "0").split("."))
ANNOUNCES = QT_VERSION >= (6, 8)
announced = []


def wait_for(condition, what, seconds=10):
    # what may be a function giving the text, for a message that shows the last state.
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        # The events that have come meanwhile reach their listeners.
        while GLib.MainContext.default().iteration(False):
            pass
        try:
            result = condition()
        except Exception:  # the tree may still be building
            result = None
        if result:
            return result
        time.sleep(0.1)
    sys.exit("timed out waiting for " + (what() if callable(what) else what))


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    return next((app for app in desktop if app is not None and app.name == APP), None)


def relations(obj):
    described = []
    for relation in obj.getRelationSet():
        targets = [relation.getTarget(i).name for i in range(relation.getNTargets())]
        described.append("%s %s" % (relation.getRelationType().value_nick, ", ".join(targets)))
    return described


def walk(obj, depth=0):
    yield obj, depth
    for child in obj:
        if child is not None:
            yield from walk(child, depth + 1)


def find(root, role, name):
    for obj, _ in walk(root):
        if obj.getRole() == role and obj.name == name:
            return obj
    return None


def act(obj, action):
    actions = obj.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    if action not in names:
        sys.exit("%s %r offers %s, not %s" % (obj.getRoleName(), obj.name, names, action))
    actions.doAction(names.index(action))


def text_of(obj):
    text = obj.queryText()
    return text.getText(0, text.characterCount)


def lines_of(obj):
    # Line by line through the text interface, as a screen reader reads the box.
    text = obj.queryText()
    lines, starts = [], set()
    for offset in range(text.characterCount + 1):
        line, start, end = text.getTextAtOffset(offset, pyatspi.TEXT_BOUNDARY_LINE_START)
        if start not in starts:
            starts.add(start)
            lines.append(line.rstrip("\n"))
    return lines


def check(condition, message):
    if not condition:
        failures.append(message)


def answered(what, query):
    # A query that does not answer within a second fails the check, and ends it: a program that
    # hangs answers nothing more.
    try:
        return query()
    except GLib.GError as error:
        failures.append("%s did not answer within a second (%s)" % (what, error.message))
        for failure in failures:
            print("FAIL: " + failure)
        sys.exit(1)


def line_by_runs(text):
    # As Orca builds the line it speaks: the text of each attribute run, from the first offset on.
    line, offset = "", 0
    while offset < text.characterCount:
        _, start, end = text.getAttributeRun(offset, False)
        line += text.getText(max(start, offset), end)
        offset = max(end, offset + 1)
    return line


BOUNDARIES = {
    "char": pyatspi.TEXT_BOUNDARY_CHAR,
    "word start": pyatspi.TEXT_BOUNDARY_WORD_START,
    "word end": pyatspi.TEXT_BOUNDARY_WORD_END,
    "sentence start": pyatspi.TEXT_BOUNDARY_SENTENCE_START,
    "sentence end": pyatspi.TEXT_BOUNDARY_SENTENCE_END,
    "line start": pyatspi.TEXT_BOUNDARY_LINE_START,
    "line end": pyatspi.TEXT_BOUNDARY_LINE_END,
}


pyatspi.Registry.registerEventListener(lambda event: announced.append(event.any_data),
                                       "object:announcement")
# The registry knows of the listener now; the program may start.
open(sys.argv[1], "w").close()
app = wait_for(application, "the program on the accessibility bus")
window = wait_for(lambda: find(app, pyatspi.ROLE_FRAME, "Tarnvik"), "the main window")

print("The main window as the AT-SPI bridge shows it (role, name, relations):")
for obj, depth in walk(window):
    described = relations(obj)
    print("%s%s %r%s" % ("  " * depth, obj.getRoleName(), obj.name,
                         " [" + "; ".join(described) + "]" if described else ""))
    if obj.getState().contains(pyatspi.STATE_FOCUSABLE) and not obj.name:
        failures.append("a focusable %s without a name" % obj.getRoleName())

groups = {"Rings to decode": None, "Standard resistor": None}
for name in groups:
    group = find(window, pyatspi.ROLE_PANEL, name)
    check(group is not None, "no group " + name)
    if group is not None:
        rings = [child.name for child in group if child.name.startswith("ring ")]
        check(rings == ["ring %d: empty" % i for i in range(1, 5)],
              "%s holds the rings %s" % (name, rings))
        check(all(child.name for child in group), name + " holds a shape without a name")
    groups[name] = group

value = find(window, pyatspi.ROLE_TEXT, "Resistance value")
check(value is not None and "labelled-by Resistance value" in relations(value),
      "the value field is not labelled by its label")
tolerance = find(window, pyatspi.ROLE_COMBO_BOX, "Tolerance")
check(tolerance is not None and "labelled-by Tolerance" in relations(tolerance),
      "the tolerance drop-down is not labelled by its label")
unit = find(window, pyatspi.ROLE_COMBO_BOX, "Unit")
check(unit is not None and text_of(unit) == "k\u03a9", "no unit drop-down showing k\u03a9")

# A list item chosen through its action becomes the drop-down's item; the dashes are said in
# words.
if tolerance is not None:
    check(text_of(tolerance) == "no tolerance", "the tolerance reads %r" % text_of(tolerance))
    none = find(tolerance, pyatspi.ROLE_LIST_ITEM, "no tolerance")
    check(none is not None, "no list item says no tolerance")
    if none is not None:
        act(find(tolerance, pyatspi.ROLE_LIST_ITEM, "  5%"), "Toggle")
        wait_for(lambda: text_of(tolerance) == "  5%", "the tolerance to become 5 %")
        act(none, "Toggle")
        wait_for(lambda: text_of(tolerance) == "no tolerance", "the tolerance to go back to none")

# Every text query answers at once, whatever its offset and boundary, in the value field and in
# the drop-downs; word navigation asks for the word at the end of the text.
Atspi.set_timeout(1000, 15000)
if value is not None:
    value.queryEditableText().setTextContents("4,6")
    wait_for(lambda: text_of(value) == "4,6", "the value field to read 4,6")
for field in (value, unit, tolerance):
    if field is None:
        continue
    text = field.queryText()
    length = text.characterCount
    for name, boundary in BOUNDARIES.items():
        for offset in (-5, 0, 1, length, length + 7):
            for kind in ("getTextBeforeOffset", "getTextAtOffset", "getTextAfterOffset"):
                answered("%s %s at %d of %r" % (kind, name, offset, field.name),
                         lambda: getattr(text, kind)(offset, boundary))
if value is not None:
    text = value.queryText()
    for offset in (0, 1, 3):
        word = answered("the word",
                        lambda: text.getTextAtOffset(offset, pyatspi.TEXT_BOUNDARY_WORD_START))
        check(tuple(word) == ("4,6", 0, 3), "the word at %d is %r" % (offset, tuple(word)))
    character = tuple(text.getTextAtOffset(1, pyatspi.TEXT_BOUNDARY_CHAR))
    check(character == (",", 1, 2), "the character at 1 is %r" % (character,))
    check(answered("the length", lambda: value.queryText().characterCount) == 3,
          "the value field no longer reads 4,6")

    # The field read back as a screen reader reads it when the focus lands on it: the line at
    # the caret, split into its attribute runs.
    for typed in ("4,6", "4.6", "150", ""):
        value.queryEditableText().setTextContents(typed)
        wait_for(lambda: text_of(value) == typed, "the value field to read %r" % typed)
        caret = text.caretOffset
        line = answered("the line",
                        lambda: text.getTextAtOffset(caret, pyatspi.TEXT_BOUNDARY_LINE_START))
        check(line[0] == typed, "the line at the caret reads %r for %r" % (line[0], typed))
        check(line_by_runs(text) == typed,
              "the attribute runs read %r for %r" % (line_by_runs(text), typed))

# The determine job through actions alone.
mode = find(window, pyatspi.ROLE_RADIO_BUTTON, "Determine resistance value")
act(mode, "Toggle")
wait_for(lambda: mode.getState().contains(pyatspi.STATE_CHECKED), "the determine mode")
for colour in ("yellow", "violet", "red", "gold"):
    act(find(window, pyatspi.ROLE_PUSH_BUTTON, colour), "Press")
rings = groups["Rings to decode"]
wanted = ["ring 1: yellow", "ring 2: violet", "ring 3: red", "ring 4: gold"]
wait_for(lambda: [c.name for c in rings if c.name.startswith("ring ")] == wanted,
         "the four rings to be painted")
act(find(window, pyatspi.ROLE_PUSH_BUTTON, "Go!"), "Press")
results = find(window, pyatspi.ROLE_TEXT, "Results")
wait_for(lambda: len(lines_of(results)) == 6, lambda: "six result lines: %r" % lines_of(results))
lines = lines_of(results)
print("The results box, line by line through the text interface:")
for line in lines:
    print("  %r" % line)
check(lines == EXPECTED_LINES, "the result lines are %s" % lines)
# Where announcements take turns (before Qt 6.8), the rings' come first.
def notice_carries_the_results():
    notice = find(window, pyatspi.ROLE_NOTIFICATION, "Results")
    return notice is not None and notice.description == "\n".join(EXPECTED_LINES)


wait_for(notice_carries_the_results, "the notification to carry the results")
if ANNOUNCES:
    results = "\n".join(["Results"] + EXPECTED_LINES)
    wait_for(lambda: results in announced, lambda: "the results announced, not only %r" % announced)
    check(announced[-1] == results, "the last announcement is %r" % announced[-1])
    check("ring 4: gold" in announced, "the fourth ring was not announced: %r" % announced)

# A press answers before the square acts: at once, even when it opens a message box; and every
# press counts, however quickly they come.
act(find(window, pyatspi.ROLE_PUSH_BUTTON, "Reset"), "Press")
ring_names = lambda: [c.name for c in rings if c.name.startswith("ring ")]
wait_for(lambda: ring_names() == ["ring %d: empty" % i for i in range(1, 5)], "the rings reset")
for colour in ("red", "red", "black"):
    act(find(window, pyatspi.ROLE_PUSH_BUTTON, colour), "Press")
wanted = ["ring 1: red", "ring 2: red", "ring 3: black", "ring 4: empty"]
wait_for(lambda: ring_names() == wanted, lambda: "three quick presses painted %r" % ring_names())
blue = find(window, pyatspi.ROLE_PUSH_BUTTON, "blue")
started = time.monotonic()
answered("the press of blue as the fourth ring", lambda: act(blue, "Press"))
took = time.monotonic() - started
print("The press of blue as the fourth ring answered in %.3f s" % took)
check(took < 0.5, "the press of blue took %.3f s" % took)


def box_button():
    for top in app:
        if top is not None and top.getRole() in (pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG):
            text = " ".join(obj.name for obj, _ in walk(top))
            if "blue is n/a for 4th ring!" in text:
                return find(top, pyatspi.ROLE_PUSH_BUTTON, "OK")
    return None


answered("the OK of the box", lambda: act(wait_for(box_button, "the box about blue"), "Press"))
wait_for(lambda: box_button() is None, "the box about blue to close")
check(ring_names() == wanted, "the rings after the box are %r" % ring_names())

for failure in failures:
    print("FAIL: " + failure)
sys.exit(1 if failures else 0)
