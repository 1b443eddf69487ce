#!/usr/bin/env python3
"""Two copies of the real game on one data folder with five kept games, both playing, one of them
killed (SIGKILL) again and again: after every kill each copy's game that had time to be saved is
still on disk, and at the end every solved game has its record in the statistics.

Each copy runs on an Xvfb display of its own and is played with xdotool. Each start deals a puzzle
of our own (--puzzle) with three holes in its top row, so that three digits solve it and its
givens tell which copy's game a kept file holds. Not part of the suite (it runs for minutes):

    tests/stress/two_copies_kill_loop.py build/bin/gridon [kills]
"""
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SOLUTION = "534678912672195348198342567859761423426853791713924856961537284287419635345286179"
# Once the window shows: the notice is dismissed, then a digit goes in each second; the save timer
# fires three seconds after the first digit, and the record is written at the verdict. Margins
# cover a loaded machine.
NOTICE_AT, FIRST_DIGIT_AT, SAVE_DELAY, MARGIN = 0.5, 1.0, 3.0, 1.5


def puzzle(rng):
    digits = list("123456789")
    rng.shuffle(digits)
    solution = "".join(digits[int(c) - 1] for c in SOLUTION)
    holes = sorted(rng.sample(range(9), 3))
    givens = "".join("." if k in holes else c for k, c in enumerate(solution))
    return givens, solution, holes


def kept_givens(data):
    """The givens of every kept game on disk, and the names of files set aside."""
    givens, aside = [], []
    if not os.path.isdir(data):
        return givens, aside
    for name in os.listdir(data):
        if ".bad" in name:
            aside.append(name)
        if name.startswith("saved-game-") and name.endswith(".txt"):
            with open(os.path.join(data, name)) as f:
                for line in f:
                    if line.startswith("given "):
                        givens.append(line.split()[1].replace("0", "."))
    return givens, aside


def records(data):
    path = os.path.join(data, "statistics.txt")
    if not os.path.exists(path):
        return 0
    with open(path) as f:
        return sum(1 for line in f if line.startswith("game "))


class Copy:
    def __init__(self, name, game, display, env, rng):
        self.name, self.game, self.display, self.env, self.rng = name, game, display, env, rng
        self.process = None

    def xdo(self, *args):
        return subprocess.run(["xdotool", *args], env={**self.env, "DISPLAY": self.display},
                              stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                              check=False).stdout.strip()

    def start(self):
        self.givens, self.solution, self.holes = puzzle(self.rng)
        self.process = subprocess.Popen(
            [self.game, "--puzzle", self.givens], env={**self.env, "DISPLAY": self.display},
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.shown = None  # when the window was found
        self.step = 0  # 0: notice up, 1..3: digits written, 4: done
        self.written = []  # when each digit went in

    def play(self):
        """One due action, if any."""
        if self.shown is None:
            window = self.xdo("search", "--onlyvisible", "--name", "Gridon")
            if not window:
                return
            self.xdo("windowfocus", window.split()[0])
            self.shown = time.monotonic()
        t = time.monotonic() - self.shown
        if self.step == 0 and t >= NOTICE_AT:
            self.xdo("key", "Return")
            self.step = 1
        elif 1 <= self.step <= 3 and t >= FIRST_DIGIT_AT + (self.step - 1):
            column = self.holes[self.step - 1]
            keys = ["Left"] * 8 + ["Up"] * 8 + ["Right"] * column + [self.solution[column]]
            self.xdo("key", "--delay", "5", *keys)
            self.written.append(time.monotonic())
            self.step += 1

    def saved_for_sure(self):
        return bool(self.written) and time.monotonic() > self.written[0] + SAVE_DELAY + MARGIN

    def solved_for_sure(self):
        return self.step == 4 and time.monotonic() > self.written[-1] + MARGIN

    def solved_maybe(self):
        return self.step == 4

    def kill(self, sig=signal.SIGKILL):
        self.process.send_signal(sig)
        self.process.wait()


def seed_five_games(copy, data):
    """Five kept games, each a game played and closed by SIGTERM, as a logout closes it."""
    for _ in range(10):
        if len(kept_givens(data)[0]) == 5:
            return
        copy.start()
        while copy.step < 2:
            copy.play()
            time.sleep(0.05)
        time.sleep(0.5)
        copy.kill(signal.SIGTERM)


def main():
    game = os.path.abspath(sys.argv[1])
    kills = int(sys.argv[2]) if len(sys.argv) > 2 else 100
    rng = random.Random(int(os.environ.get("SEED", "30")))
    home = tempfile.mkdtemp(prefix="gridon-kill-loop-")
    env = {**os.environ, "HOME": home, "XDG_DATA_HOME": home + "/data",
           "XDG_CONFIG_HOME": home + "/config", "QT_QPA_PLATFORM": "xcb"}
    data = home + "/data/gridon"
    servers = [subprocess.Popen(["Xvfb", d, "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
               for d in (":91", ":92")]
    time.sleep(1)
    copies = [Copy("A", game, ":91", env, rng), Copy("B", game, ":92", env, rng)]
    faults, sure_records, maybe_records = [], 0, 0
    try:
        seed_five_games(copies[0], data)
        if len(kept_givens(data)[0]) != 5:
            faults.append("seeding kept %d games" % len(kept_givens(data)[0]))
        for copy in copies:
            copy.start()
        for kill in range(kills):
            victim = copies[kill % 2]
            survivor = copies[1 - kill % 2]
            deadline = time.monotonic() + rng.uniform(1.0, 10.0)
            while time.monotonic() < deadline:
                for copy in copies:
                    copy.play()
                time.sleep(0.05)
            victim.kill()
            sure_records += victim.solved_for_sure()
            maybe_records += victim.solved_maybe() and not victim.solved_for_sure()
            givens, aside = kept_givens(data)
            for copy in (victim, survivor):
                if copy.saved_for_sure() and copy.givens not in givens:
                    faults.append("kill %d: copy %s's game is not kept" % (kill + 1, copy.name))
            if aside:
                faults.append("kill %d: set aside: %s" % (kill + 1, aside))
            if len(givens) != 5:
                faults.append("kill %d: %d kept games" % (kill + 1, len(givens)))
            victim.start()
        # Both end as a logout ends them, after a last save.
        time.sleep(0.2)
        for copy in copies:
            while not (copy.solved_for_sure() and copy.saved_for_sure()):
                copy.play()
                time.sleep(0.05)
            sure_records += 1
            copy.kill(signal.SIGTERM)
        givens, aside = kept_givens(data)
        for copy in copies:
            if copy.givens not in givens:
                faults.append("at the end: copy %s's game is not kept" % copy.name)
        got = records(data)
        if not sure_records <= got <= sure_records + maybe_records:
            faults.append("statistics: %d records, %d to %d solved" %
                          (got, sure_records, sure_records + maybe_records))
        print("%d kills; %d records (%d to %d solved); %d kept games; faults: %d" %
              (kills, got, sure_records, sure_records + maybe_records, len(givens), len(faults)))
    finally:
        for copy in copies:
            if copy.process and copy.process.poll() is None:
                copy.kill()
        for server in servers:
            server.terminate()
            server.wait()
        shutil.rmtree(home, ignore_errors=True)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
