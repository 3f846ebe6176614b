#!/usr/bin/env python3
"""Lists every #include in src/ that crosses folders and checks it runs downward.

Folders are ranked below; a file may include headers of its own folder and of folders ranked
lower, never of a folder ranked the same or higher (so two level folders never include each
other). Exits non-zero on an include that runs the wrong way and is neither the level-facing
door nor a known crossing still to be undone; a known crossing that is gone is reported, so its
entry can go too.
"""
import fnmatch
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
SRC = ROOT / "src"

# Higher includes lower. A folder not listed is an error, so a new folder gets a place here.
RANKS = {
    "app": 100,
    "levels/*": 90,
    "shell": 80,
    "level_manager": 70,
    "minigames": 65,
    "level_engine": 60,
    "ui_library": 50,
    "economy": 45,
    "services": 45,
    "persistence": 40,
    "platform/desktop": 32,
    "platform/headless": 31,
    "platform": 30,
    "formats": 20,
    "runtime": 10,
}

# The one sanctioned door from level code to the shell: the level-facing interface (when it sits
# under src/level_engine/ it runs downward and needs no entry).
LEVEL_CODE = ["levels/*", "level_engine", "minigames", "ui_library"]
LEVEL_DOOR = ["level_engine/shell_interface.h"]

# Crossings that run upward today and are being undone: (files, header, who undoes it).
PENDING = [
    ("ui_library/*", "shell/shell.h", "level code reaches the shell through the door"),
    ("level_engine/vgamecontainer.h", "minigames/*", "the boards' state moves to the boards"),
    ("ui_library/common_code.cpp", "level_engine/vgamecontainer.h", "level code through the door"),
    ("level_manager/level_loading.cpp", "shell/shell.h", "the hand-over calls back through the host"),
]

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def folder_rank(folder):
    for pattern, rank in RANKS.items():
        if fnmatch.fnmatchcase(folder, pattern):
            return rank
    return None


def matches(patterns, path):
    return any(fnmatch.fnmatchcase(path, p) for p in patterns)


def main():
    failures, pending_used, crossings = [], set(), 0
    for path in sorted(SRC.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        rel = path.relative_to(SRC).as_posix()
        folder = str(pathlib.PurePosixPath(rel).parent)
        rank = folder_rank(folder)
        if rank is None:
            failures.append(f"src/{rel}: the folder {folder} has no place in {__file__}")
            continue
        for header in INCLUDE.findall(path.read_text(encoding="utf-8", errors="replace")):
            target = str(pathlib.PurePosixPath(header).parent)
            if target == folder or not (SRC / header).exists():
                continue
            crossings += 1
            target_rank = folder_rank(target)
            if target_rank is not None and target_rank < rank:
                continue
            if matches(LEVEL_CODE, folder) and header in LEVEL_DOOR:
                continue
            known = [i for i, (files, h, _) in enumerate(PENDING)
                     if fnmatch.fnmatchcase(rel, files) and fnmatch.fnmatchcase(header, h)]
            if known:
                pending_used.update(known)
                continue
            failures.append(f"src/{rel}: #include \"{header}\" runs from {folder} up to {target}")
    for i, (files, header, why) in enumerate(PENDING):
        if i not in pending_used:
            print(f"include directions: the known crossing {files} -> {header} is gone; "
                  f"drop it from {__file__}")
    still = len(pending_used)
    print(f"include directions: {crossings} includes cross folders; "
          f"{still} known upward crossings still to undo; {len(failures)} wrong")
    for f in failures:
        print(f, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
