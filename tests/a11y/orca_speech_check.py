#!/usr/bin/python3
"""Plays a few keys at the game with Orca listening and reads what Orca spoke from its debug log:
the notice at start-up, one cell per move up or down, no stray character from the hidden focus
holder, each entry, mark and refusal said short, an undo, each stage of a mistake hint and of a
step's hint, and the verdict. Prints the speech.
  orca_speech_check.py GAME WORK_DIR"""
import os
import re
import subprocess
import sys
import time

# The first puzzle of the shipped library with four cells open: row 5, columns 4 to 6, and row 6,
# column 5. Their solution: 2, 8, 5 and 9. The cursor starts on row 5, column 5.
PUZZLE = "462759183985143762713826459526317894149...6373786.4215254968371631572948897431526"
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)' ?\{'established'")
# Generous waits on what Orca writes, never fixed sleeps: start-up may be slow in a sanitized build.
WAIT = 30
START_WAIT = 90


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


class Log:
    """Orca's debug log, read as it grows: the speech since the last key."""

    def __init__(self, path):
        self.path = path
        self.offset = 0
        self.partial = ""
        self.spoken = []

    def read(self):
        try:
            with open(self.path, encoding="utf-8", errors="replace") as log:
                log.seek(self.offset)
                text = log.read()
                self.offset = log.tell()
        except FileNotFoundError:
            return
        lines = (self.partial + text).split("\n")
        self.partial = lines.pop()
        for line in lines:
            match = SPEECH.search(line)
            if match:
                self.spoken.append(match.group(1).strip())

    def wait_for(self, what, found, seconds=WAIT):
        """Waits until `found` holds for the speech so far; returns that speech."""
        deadline = time.time() + seconds
        while time.time() < deadline:
            self.read()
            if found(self.spoken):
                return self.spoken
            time.sleep(0.1)
        fail("Orca never spoke %s; it spoke: %r" % (what, self.spoken))

    def take(self):
        spoken, self.spoken = self.spoken, []
        return spoken


def xdotool(*args, seconds=WAIT):
    return subprocess.run(["xdotool", *args], check=True, capture_output=True, text=True,
                          timeout=seconds).stdout


def main():
    game, work = sys.argv[1], sys.argv[2]
    # View > Show Clashes kept on from an earlier run: entries that repeat a digit say so.
    os.makedirs(os.path.join(work, "config", "gridon"), exist_ok=True)
    with open(os.path.join(work, "config", "gridon", "options.ini"), "w") as options:
        options.write("[View]\nShowClashes=true\n")
    with open(os.path.join(work, "game.out"), "w") as out:
        running = subprocess.Popen(
            [game, "--puzzle", PUZZLE], stdout=out, stderr=subprocess.STDOUT,
            env=dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"))
    try:
        play(Log(os.path.join(work, "orca.log")))
    finally:
        running.terminate()
        running.wait(timeout=WAIT)


def play(log):
    # The final title comes once start-up has dealt; then the window takes the keyboard.
    window = xdotool("search", "--sync", "--onlyvisible", "--name", "^Gridon 1.0$",
                     seconds=START_WAIT).split()[0]
    xdotool("windowfocus", "--sync", window)
    transcript = []

    def step(label, keys, what, found, seconds=WAIT):
        log.take()
        if keys:
            xdotool("key", *keys)
        spoken = log.wait_for(what, found, seconds)
        # Whatever else comes with it has come by the time the next step is heard.
        transcript.append((label, spoken))
        return spoken

    def said(text):
        return lambda spoken: text in spoken

    def said_starting(text):
        return lambda spoken: any(line.startswith(text) for line in spoken)

    step("start-up", [], "the notice", lambda spoken: any(
        "Welcome to Gridon 1.0." in line and line.endswith("Return continues.")
        for line in spoken), START_WAIT)
    step("Return", ["Return"], "the key", said("return"))
    # The puzzle from the command line replaced the start-up deal: undo has nothing to bring back,
    # and the cell below the cursor is still the puzzle's empty one.
    step("Ctrl+Z, Down", ["ctrl+z", "Down"], "the cell below", said("row 6, column 5: empty."))
    step("Up", ["Up"], "the cell above", said("row 5, column 5: empty."))
    step("Right", ["Right"], "the cell to the right", said("row 5, column 6: empty."))
    step("Left", ["Left"], "the cell to the left", said("row 5, column 5: empty."))
    step("3", ["3"], "the entry with its clash", said(
        "3, clashes with row 4, column 4 and row 5, column 8 and row 9, column 5."))
    # A mistake hint: each stage heard, the second naming the cell (row 5, column 5 is 8).
    step("Ctrl+H", ["ctrl+h"], "the mistake hint",
         said_starting("There is a mistake on the board"))
    step("Ctrl+H", ["ctrl+h"], "the wrong cell",
         said("Row 5, column 5 does not hold the right digit."))
    step("Ctrl+H", ["ctrl+h"], "the way back", said_starting("Choose Edit > "))
    step("Right", ["Right"], "the cell to the right", said("row 5, column 6: empty."))
    step("Ctrl+4", ["ctrl+4"], "the mark", said("mark 4 on."))
    step("Left", ["Left"], "the cell to the left", said(
        "row 5, column 5: 3, clashes with row 4, column 4 and row 5, column 8 and row 9, column 5."))
    step("Left", ["Left"], "the cell to the left", said("row 5, column 4: empty."))
    step("Up", ["Up"], "the cell above", said("row 4, column 4: 3, given, clashes with row 5, column 5."))
    step("5", ["5"], "the refusal", said("given, unchanged."))
    # The mark is taken back, in its own cell.
    step("Ctrl+Z", ["ctrl+z"], "the undo", said("mark 4 off."))
    step("5", ["5"], "the entry", said("5."))
    step("Left", ["Left"], "the cell to the left", said(
        "row 5, column 5: 3, clashes with row 4, column 4 and row 5, column 8 and row 9, column 5."))
    step("8", ["8"], "the entry", said("8."))
    step("Left", ["Left"], "the cell to the left", said("row 5, column 4: empty."))
    step("2", ["2"], "the entry", said("2."))
    step("Right", ["Right"], "the cell to the right", said("row 5, column 5: 8."))
    step("Down", ["Down"], "the cell below", said("row 6, column 5: empty."))
    # The last digit by hint: the step named with its cell, its sentence, then its placement.
    step("Ctrl+H", ["ctrl+h"], "the hint's technique",
         said_starting("Row 6: a full house. Outlined: row 6, column 5"))
    step("Ctrl+H", ["ctrl+h"], "the hint's reasoning",
         said("Row 6, column 5 is the last empty cell of row 6, so it holds 9."))
    step("Ctrl+H", ["ctrl+h"], "the verdict", said_starting("Solved in "))

    def said_containing(text):
        return lambda spoken: any(text in line for line in spoken)

    # Where the crosses are is said with the verdict.
    step("Ctrl+Z", ["ctrl+z"], "the undo", said("cleared."))
    step("7", ["7"], "the verdict with its cell",
         said_containing("Not solved: 1 wrong cell. Wrong: row 6, column 5"))
    # A whole-board step, its undo and its redo say what they changed.
    step("Back to Last Right Board", ["alt+e", "b"], "what it took back",
         said_containing("1 entry taken back"))
    step("Ctrl+Z", ["ctrl+z"], "what the undo brought", said_containing("1 entry put back"))
    step("Ctrl+Y", ["ctrl+y"], "what the redo took", said_containing("1 entry taken back"))
    # An entry that repeats two digits is said with both.
    step("5", ["5"], "the clash",
         said_containing(
             "5, clashes with row 1, column 5 and row 5, column 6 and row 6, column 9"))
    # The pause is heard, and so is the key that ends it.
    step("Pause", ["Pause"], "the pause", said_containing("Paused"))
    step("Right", ["Right"], "the resume", said_containing("Resumed"))
    # The level, the time and the hints on demand.
    step("Ctrl+I", ["ctrl+i"], "the status", said_starting("Level: "))

    for label, spoken in transcript:
        print("%-14s %s" % (label + ":", " | ".join(spoken)))

    # One cell per move: neither the table nor the rest of the row again.
    for label, spoken in transcript:
        if label in ("Down", "Up"):
            cells = [line for line in spoken if line.startswith("row ")]
            if len(cells) != 1 or any(line.startswith(("Board", "table")) for line in spoken):
                fail("%s spoke %r, not one cell" % (label, spoken))
    # The hidden focus holder's caret moves with Left: it must not speak the "1" of "Text1".
    for label, spoken in transcript:
        if any(line.rstrip(".") == "1" for line in spoken):
            fail("%s spoke a lone \"1\": %r" % (label, spoken))
    # The notice once, and nothing of it when it goes.
    if sum("Welcome to Gridon" in line for _, spoken in transcript for line in spoken) != 1:
        fail("the notice was not spoken exactly once")
    if any("Welcome" in line or "Continue" in line for line in transcript[1][1]):
        fail("dismissing the notice spoke %r" % transcript[1][1])


if __name__ == "__main__":
    main()
