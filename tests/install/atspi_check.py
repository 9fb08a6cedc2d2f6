# SPDX-License-Identifier: MIT
# Run by atspi_test.sh inside its own D-Bus session: the main window as the AT-SPI bridge shows
# it to a screen reader, and the determine job done through actions alone.
import sys
import time

import pyatspi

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


def wait_for(condition, what, seconds=10):
    # what may be a function giving the text, for a message that shows the last state.
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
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

# A list item chosen through its action becomes the drop-down's item.
if tolerance is not None:
    act(find(tolerance, pyatspi.ROLE_LIST_ITEM, "  5%"), "Toggle")
    wait_for(lambda: text_of(tolerance) == "  5%", "the tolerance to become 5 %")
    act(find(tolerance, pyatspi.ROLE_LIST_ITEM, "-----"), "Toggle")
    wait_for(lambda: text_of(tolerance) == "-----", "the tolerance to go back to -----")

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
notice = find(window, pyatspi.ROLE_NOTIFICATION, "Results")
check(notice is not None and notice.description == "\n".join(EXPECTED_LINES),
      "the notification does not carry the results")

for failure in failures:
    print("FAIL: " + failure)
sys.exit(1 if failures else 0)
