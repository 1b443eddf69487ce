#!/usr/bin/python3
"""Reads the running game's board over the AT-SPI bus as a screen reader does, and plays a few
keys at it: the board is a 9 by 9 table of named cells, the cursor's cell is the focused one, a
move focuses the next cell and a digit renames its cell. Prints what it read."""
import re
import sys
import time

import pyatspi

CELL = re.compile(r"^row ([1-9]), column ([1-9]): (empty|[1-9](, given)?)$")


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def wait_for(what, find, seconds=30):
    deadline = time.time() + seconds
    while time.time() < deadline:
        found = find()
        if found:
            return found
        time.sleep(0.2)
    fail("timed out waiting for " + what)


def find_app(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == name:
            return app
    return None


def find_table(node):
    if node is None:
        return None
    if node.getRole() == pyatspi.ROLE_TABLE and node.name == "Board":
        return node
    for child in node:
        found = find_table(child)
        if found is not None:
            return found
    return None


def find_labels(node, found):
    """Every label under `node`, by name."""
    if node is None:
        return found
    if node.getRole() in (pyatspi.ROLE_LABEL, pyatspi.ROLE_STATIC):
        found.append(node.name)
    for child in node:
        find_labels(child, found)
    return found


def has(cell, state):
    return cell.getState().contains(state)


def focused_cells(table):
    return [(row, column) for row in range(9) for column in range(9)
            if has(table.getAccessibleAt(row, column), pyatspi.STATE_FOCUSED)]


def press(keysym):
    pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)
    time.sleep(0.3)


def main():
    app = wait_for("the game on the accessibility bus", lambda: find_app("gridon"))
    board = wait_for("the board table", lambda: find_table(app))
    table = board.queryTable()
    if (table.nRows, table.nColumns, board.childCount) != (9, 9, 81):
        fail("the board is %d x %d with %d children" % (table.nRows, table.nColumns,
                                                        board.childCount))
    # The first deal puts the cursor on the centre cell.
    wait_for("the cursor on the centre cell", lambda: focused_cells(table) == [(4, 4)])
    names = [[table.getAccessibleAt(row, column).name for column in range(9)]
             for row in range(9)]
    for row in range(9):
        for column in range(9):
            match = CELL.match(names[row][column])
            if not match or (int(match.group(1)), int(match.group(2))) != (row + 1, column + 1):
                fail("cell at row %d, column %d is named %r" % (row + 1, column + 1,
                                                                names[row][column]))
    print("board: %s, %d x %d" % (board.name, table.nRows, table.nColumns))
    print("focused: " + names[4][4])
    print("row 5: " + " | ".join(names[4]))

    # Return dismisses the notice; Right moves the cursor; a digit goes into the cell.
    press(0xff0d)  # Return
    press(0xff53)  # Right
    wait_for("the cursor one cell to the right", lambda: focused_cells(table) == [(4, 5)])
    before = table.getAccessibleAt(4, 5).name
    press(0x35)  # 5
    expected = before if before.endswith(", given") else "row 5, column 6: 5"
    wait_for("the cell renamed %r" % expected,
             lambda: table.getAccessibleAt(4, 5).name == expected)
    print("after Return, Right, 5: " + table.getAccessibleAt(4, 5).name)

    # The clock and the level, which show in the menu bar's corner, are in the tree with their
    # texts.
    labels = wait_for("the level's label", lambda: (
        lambda names: names if any(n.startswith("Level: ") for n in names) else None)(
            find_labels(app, [])))
    if not any(re.match(r"^Game time: [0-9]+:[0-9][0-9]$", name) for name in labels):
        fail("no clock among the labels %r" % labels)
    print("labels: " + " | ".join(n for n in labels if n.startswith(("Level", "Game time"))))


if __name__ == "__main__":
    main()
