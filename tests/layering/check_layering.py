#!/usr/bin/env python3
"""Holds the source tree to its layering: a folder includes only folders below it, the window's
subfolders never include the window itself (Display), and the folders below printing, with the
print layout, never include Qt.

Usage: check_layering.py SRC_DIR
Prints one line per fault, naming the file, its line and the include, and exits 1 when there
is any."""
import re
import sys
from pathlib import Path

# Lowest first; folders on one level may include each other.
LEVELS = [
    ["core"],
    ["library"],
    ["deal", "generator", "board", "solver"],
    ["player"],
    ["print"],
    ["window"],
    ["app"],
]
LEVEL_OF = {folder: level for level, folders in enumerate(LEVELS) for folder in folders}
# Everything below printing builds without Qt, and so does the print layout, which its tests
# use without a display.
QT_FREE_BELOW = LEVEL_OF["print"]
QT_FREE_FILES = {"print/PrintLayout", "print/PuzzleSheet"}

PROJECT_INCLUDE = re.compile(r'^\s*#\s*include\s+"([A-Za-z0-9_]+)/([^"]+)"')
SYSTEM_INCLUDE = re.compile(r"^\s*#\s*include\s+<(Q[A-Za-z0-9_]*)(?:/[^>]*)?(?:\.h)?>")
SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".cc", ".in"}


def stem(relative: Path) -> str:
    """'print/PrintLayout.h' and 'print/PrintLayout.cpp' both become 'print/PrintLayout'."""
    name = relative.name.split(".")[0]
    return f"{relative.parent.as_posix()}/{name}"


def must_be_qt_free(relative: Path) -> bool:
    folder = relative.parts[0]
    return LEVEL_OF.get(folder, len(LEVELS)) < QT_FREE_BELOW or stem(relative) in QT_FREE_FILES


def faults_in(src: Path, path: Path):
    relative = path.relative_to(src)
    folder = relative.parts[0]
    if folder not in LEVEL_OF:
        yield f"{relative}: folder '{folder}' has no place in the layering order"
        return
    qt_free = must_be_qt_free(relative)
    for number, line in enumerate(path.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
        where = f"{relative}:{number}"
        project = PROJECT_INCLUDE.match(line)
        if project:
            target_folder, target_file = project.groups()
            included = f'"{target_folder}/{target_file}"'
            if folder == "window" and len(relative.parts) > 2 and target_file.startswith("Display"):
                yield (f"{where}: includes {included}; the window's subfolders stand below the "
                       "window itself")
            if target_folder not in LEVEL_OF:
                if (src / target_folder).is_dir():
                    yield f"{where}: includes {included}, from a folder with no place in the order"
                continue
            if LEVEL_OF[target_folder] > LEVEL_OF[folder]:
                yield (f"{where}: includes {included}, but '{folder}' stands below "
                       f"'{target_folder}'")
            elif qt_free and not must_be_qt_free(Path(target_folder) / target_file):
                yield f"{where}: includes {included}, which uses Qt, from code that must build without it"
            continue
        system = SYSTEM_INCLUDE.match(line)
        if system and qt_free:
            yield f"{where}: includes <{system.group(1)}...>, a Qt header, in code that must build without Qt"


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    src = Path(argv[1])
    if not src.is_dir():
        print(f"check_layering: no such folder: {src}", file=sys.stderr)
        return 2
    faults = []
    for path in sorted(src.rglob("*")):
        if path.is_file() and path.suffix in SOURCE_SUFFIXES:
            faults.extend(faults_in(src, path))
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} layering fault(s) in {src}")
        return 1
    print(f"layering holds in {src}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
