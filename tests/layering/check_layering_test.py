#!/usr/bin/env python3
"""The layering check on the real tree, and on scratch copies of it with one fault put in."""
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

HERE = Path(__file__).resolve().parent
CHECK = HERE / "check_layering.py"
SRC = Path(sys.argv.pop(1)).resolve() if len(sys.argv) > 1 else HERE.parents[1] / "src"


def run_check(src: Path):
    result = subprocess.run([sys.executable, str(CHECK), str(src)], capture_output=True, text=True)
    return result.returncode, result.stdout


class LayeringCheck(unittest.TestCase):
    def test_the_tree_holds(self):
        status, output = run_check(SRC)
        self.assertEqual(status, 0, output)

    def test_a_fault_put_into_a_scratch_copy_is_named(self):
        # (file to add to or make, its text, a pattern the report must hold)
        cases = [
            ("player/Upward.cpp", '#include "window/Display.h"\n',
             r'player/Upward\.cpp:1: includes "window/Display\.h", but .player. stands below .window.'),
            ("core/Upward.h", '// a purpose\n#include "library/LibraryLoader.h"\n',
             r'core/Upward\.h:2: includes "library/LibraryLoader\.h"'),
            ("board/WithQt.cpp", "#include <QImage>\n",
             r"board/WithQt\.cpp:1: includes <QImage\.\.\.>, a Qt header"),
            ("solver/WithQt.h", "#include <QtCore/QString>\n",
             r"solver/WithQt\.h:1: includes <QtCore\.\.\.>, a Qt header"),
            ("print/PuzzleSheet.cpp", '#include "print/SheetPdf.h"\n',
             r'print/PuzzleSheet\.cpp:\d+: includes "print/SheetPdf\.h", which uses Qt'),
            ("window/menus/Upward.cpp", '#include "window/Display.h"\n',
             r'window/menus/Upward\.cpp:1: includes "window/Display\.h"; the window.s subfolders'),
            ("extras/Thing.cpp", '#include "core/GameState.h"\n',
             r"extras/Thing\.cpp: folder 'extras' has no place in the layering order"),
        ]
        for relative, text, pattern in cases:
            with self.subTest(relative), tempfile.TemporaryDirectory() as scratch:
                copy = Path(scratch) / "src"
                shutil.copytree(SRC, copy)
                target = copy / relative
                target.parent.mkdir(parents=True, exist_ok=True)
                with open(target, "a", encoding="utf-8") as file:
                    file.write(text)
                status, output = run_check(copy)
                self.assertEqual(status, 1, output)
                self.assertRegex(output, pattern)

    def test_downward_and_sideways_includes_and_qt_above_print_pass(self):
        with tempfile.TemporaryDirectory() as scratch:
            copy = Path(scratch) / "src"
            shutil.copytree(SRC, copy)
            (copy / "player" / "Down.cpp").write_text('#include "board/Play.h"\n#include "core/GameState.h"\n')
            (copy / "deal" / "Side.cpp").write_text('#include "board/Play.h"\n')
            (copy / "print" / "Painter.cpp").write_text("#include <QPainter>\n#include <queue>\n")
            status, output = run_check(copy)
            self.assertEqual(status, 0, output)


if __name__ == "__main__":
    unittest.main(verbosity=2)
