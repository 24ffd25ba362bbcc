#!/usr/bin/env python3
"""Reads the running game through the AT-SPI bus, as a screen reader does.

Started by atspi.sh with the game showing the deal DEAL_CODE. Prints the
tree, then checks: every control a screen reader can reach by the keyboard
or act on has a name (buttons a description too); the board is a table of
9 x 9 cells named by row, column and the colour the deal puts there; an
arrow's "Press" shifts its row, a cell's action turns its block, both
counted by the move counter; the keyboard cursor is the focused cell; the
winning turn brings the name entry, and a Press during it is refused.
"""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

ALPHABET = "0123456789ABCDEFGHJKMNPQRSTVWXYZ"
COLOURS = ["красный", "сиреневый", "зеленый", "голубой", "оранжевый",
           "темно-зеленый", "бирюзовый", "коричневый", "персиковый"]

failures = []
events = []  # (type, source name, source role) as a screen reader is told them


def on_event(event):
    try:
        events.append((event.type, event.source.name, event.source.getRoleName()))
    except Exception:  # a source gone meanwhile
        pass


def pump(seconds):
    """Lets the events that came in reach on_event."""
    context = GLib.MainContext.default()
    end = time.time() + seconds
    while time.time() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def told(kind, role, name_start=""):
    """Whether an event of `kind` came from an object of `role` whose name starts so."""
    def seen():
        pump(0.1)
        return any(t.startswith(kind) and r == role and n.startswith(name_start) for t, n, r in events) or None
    return wait_for("%s from a %s %r" % (kind, role, name_start), seen, 5)


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAIL:", what, flush=True)
    return ok


def decode(code):
    """The board of a deal code: board[col][row] = colour."""
    values = [ALPHABET.index(c) for c in code.replace("-", "").upper()]
    cells = []
    for k in range(27):
        n = 32 * values[2 + 2 * k] + values[3 + 2 * k]
        cells += [n // 81, n // 9 % 9, n % 9]
    return [[cells[col * 9 + row] for row in range(9)] for col in range(9)]


def shifted_right(board, row):
    moved = [line[:] for line in board]
    for col in range(9):
        moved[(col + 3) % 9][row] = board[col][row]
    return moved


def ring(col, row):
    """The eight cells around (col, row), clockwise from the top left."""
    return [(col - 1, row - 1), (col, row - 1), (col + 1, row - 1), (col + 1, row),
            (col + 1, row + 1), (col, row + 1), (col - 1, row + 1), (col - 1, row)]


def turned_clockwise(board, col, row):
    moved = [line[:] for line in board]
    cells = ring(col, row)
    # A quarter turn moves each cell two places on along the ring.
    for i, (c, r) in enumerate(cells):
        tc, tr = cells[(i + 2) % 8]
        moved[tc][tr] = board[c][r]
    return moved


def cell_name(col, row, colour):
    return "Ряд %d, столбец %d: %s" % (row + 1, col + 1, COLOURS[colour])


def wait_for(what, probe, seconds=15):
    end = time.time() + seconds
    while time.time() < end:
        found = probe()
        if found:
            return found
        time.sleep(0.2)
    print("FAIL: timed out waiting for", what, flush=True)
    failures.append("timed out waiting for " + what)
    return None


def walk(node, depth=0):
    yield node, depth
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child, depth + 1)


def states(node):
    return node.getState()


def has_state(node, state):
    return states(node).contains(state)


def actions(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return []
    return [(action.getName(i), action.getDescription(i)) for i in range(action.nActions)]


def do_action(node, name):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == name:
            return action.doAction(i)
    raise AssertionError("%s has no action %s" % (node.name, name))


def find_app():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is None:
            continue
        for j in range(app.childCount):
            frame = app.getChildAtIndex(j)
            if frame is not None and frame.name == "Бимора" and has_state(frame, pyatspi.STATE_SHOWING):
                return frame
    return None


def dump(frame):
    print("---- the tree a screen reader sees ----")
    for node, depth in walk(frame):
        state = states(node)
        flags = [name for name, s in (("showing", pyatspi.STATE_SHOWING), ("focusable", pyatspi.STATE_FOCUSABLE),
                                      ("focused", pyatspi.STATE_FOCUSED)) if state.contains(s)]
        acts = ",".join(name for name, _ in actions(node))
        if node.getRoleName() == "table cell" and node.getIndexInParent() > 2 and not state.contains(
                pyatspi.STATE_FOCUSED):
            continue  # three cells show what the 81 look like
        print("%s[%s] %r desc=%r %s%s" % ("  " * depth, node.getRoleName(), node.name, node.description,
                                          " ".join(flags), (" actions=" + acts) if acts else ""))
    print("---- end of the tree ----", flush=True)


def by_name(frame, name):
    for node, _ in walk(frame):
        if node.name == name:
            return node
    return None


def board_table(frame):
    for node, _ in walk(frame):
        if node.getRoleName() == "table" and node.name == "Игровое поле":
            return node
    return None


def cell_names(table):
    return [table.getChildAtIndex(i).name for i in range(table.childCount)]


def expected_names(board):
    return [cell_name(col, row, board[col][row]) for row in range(9) for col in range(9)]


def counter(frame):
    for node, _ in walk(frame):
        if node.name.startswith("Ходы: "):
            return node.name
    return None


def check_board(table, board, when):
    expected = expected_names(board)
    shown = wait_for("the cells " + when, lambda: cell_names(table) == expected or None, 5)
    if not shown:
        got = cell_names(table)
        wrong = [(e, g) for e, g in zip(expected, got) if e != g][:3]
        check(False, "cells %s: expected %s" % (when, wrong))


def main():
    code = os.environ["DEAL_CODE"]
    window = os.environ["GAME_WINDOW"]
    board = decode(code)

    frame = wait_for("the game in the accessibility tree", find_app, 30)
    if not frame:
        return 1
    pyatspi.Registry.registerEventListener(on_event, "focus:", "object:state-changed:focused",
                                           "object:property-change:accessible-name",
                                           "object:property-change:accessible-description")
    pump(1.0)  # the game learns that someone listens
    dump(frame)

    # ---- Names: nothing a screen reader reaches is nameless.
    for node, _ in walk(frame):
        role = node.getRoleName()
        reachable = has_state(node, pyatspi.STATE_FOCUSABLE) or actions(node) or role in (
            "push button", "table cell", "table", "text", "label", "image")
        if reachable and node is not frame:
            check(node.name.strip() != "", "a %s without a name (index %d in %s)" % (
                role, node.getIndexInParent(), node.parent.name if node.parent else "?"))
        if role == "push button":
            check(node.description.strip() != "", "push button %r without a description" % node.name)

    # ---- The board: a 9 x 9 table of the deal's colours.
    table = board_table(frame)
    if not check(table is not None, "no table named Игровое поле"):
        return 1
    grid = table.queryTable()
    check(grid.nRows == 9 and grid.nColumns == 9, "the table is %d x %d" % (grid.nRows, grid.nColumns))
    check(table.childCount == 81, "the table has %d cells" % table.childCount)
    check(grid.getAccessibleAt(3, 5).name == cell_name(5, 3, board[5][3]), "cell at row 4, column 6")
    check_board(table, board, "as dealt")
    check(counter(frame) == "Ходы: 0", "counter before any move: %r" % counter(frame))

    # ---- An arrow's Press shifts its row; the counter follows.
    arrow = by_name(frame, "Сдвинуть ряд 4 вправо")
    if check(arrow is not None, "no arrow Сдвинуть ряд 4 вправо"):
        check(any(n == "Press" for n, _ in actions(arrow)), "the arrow has no Press action: %s" % actions(arrow))
        del events[:]
        do_action(arrow, "Press")
        board = shifted_right(board, 3)
        check_board(table, board, "after the arrow's Press")
        check(wait_for("Ходы: 1", lambda: counter(frame) == "Ходы: 1" or None, 5), "counter after a Press")
        check(told("object:property-change:accessible-name", "label", "Ходы: 1"), "no name change of the counter")
        check(told("object:property-change:accessible-name", "table cell", "Ряд 4,"), "no name change of a cell")
        # Three shifts right bring the row back.
        for _ in range(2):
            do_action(arrow, "Press")
            board = shifted_right(board, 3)
        check_board(table, board, "after three Presses")
        check(wait_for("Ходы: 3", lambda: counter(frame) == "Ходы: 3" or None, 5), "counter after three Presses")

    # ---- The keyboard cursor is the focused cell.
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=False)
    del events[:]
    subprocess.run(["xdotool", "key", "Right"], check=False)
    check(told("focus:", "table cell"), "no focus event for the cursor's cell")
    focused = wait_for("a focused cell", lambda: [i for i in range(81) if has_state(
        table.getChildAtIndex(i), pyatspi.STATE_FOCUSED)] or None, 5)
    if focused and check(len(focused) == 1, "focused cells %s" % focused):
        first = focused[0]
        subprocess.run(["xdotool", "key", "Left"], check=False)
        moved = wait_for("the focus to move left", lambda: [i for i in range(81) if has_state(
            table.getChildAtIndex(i), pyatspi.STATE_FOCUSED)] == [first - 1] or None, 5)
        check(moved, "after Left the focused cell is not one to the left of %d" % first)

    # ---- A cell's action turns its block: this one wins the deal.
    centre = grid.getAccessibleAt(4, 4)
    names = [n for n, _ in actions(centre)]
    check(names == ["turnClockwise", "turnCounterClockwise"], "the centre cell's actions: %s" % actions(centre))
    check(actions(grid.getAccessibleAt(0, 0)) == [], "a border cell offers actions: %s" % actions(
        grid.getAccessibleAt(0, 0)))
    del events[:]
    do_action(centre, "turnClockwise")
    board = turned_clockwise(board, 4, 4)
    solved = [[(col + 3 * (row // 3)) % 9 for row in range(9)] for col in range(9)]
    check(board == solved, "the model of the turn does not solve the deal")
    check_board(table, board, "after the winning turn")
    check(wait_for("Ходы: 4", lambda: counter(frame) == "Ходы: 4" or None, 5), "counter after the turn")
    check(wait_for("the solved description", lambda: table.description.startswith("Поле собрано") or None, 5),
          "the board's description after the win: %r" % table.description)

    # ---- The name entry: a named field that holds the focus.
    field = wait_for("the name field", lambda: next((n for n, _ in walk(frame) if n.getRoleName() == "text"
                                                     and has_state(n, pyatspi.STATE_SHOWING)), None), 10)
    if field:
        check(field.name == "Введите имя:", "the name field's name: %r" % field.name)
        check("Вы выйграли!" in field.description, "the name field's description: %r" % field.description)
        check(wait_for("the field's focus", lambda: has_state(field, pyatspi.STATE_FOCUSED) or None, 5),
              "the name field does not hold the focus")
        check(told("focus:", "text", "Введите имя:"), "no focus event for the name field")
        check(told("object:property-change:accessible-description", "table", "Игровое поле"),
              "no description change of the board at the win")
        # A Press while the name is awaited is refused, as a click is.
        do_action(arrow, "Press")
        time.sleep(0.5)
        check_board(table, board, "after a Press during the name entry")
        check(counter(frame) == "Ходы: 4", "a Press during the name entry counted: %r" % counter(frame))

    print("---- after the win ----")
    dump(frame)
    if failures:
        print("%d checks failed" % len(failures))
        return 1
    print("accessibility tree: ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
