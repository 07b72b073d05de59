#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The rooms of platform/ stand on one another and never reach up.

A room is a folder of platform/ whose CMakeLists.txt makes a library of the
sources beside it. Every header a room's file includes from platform/ is its
own room's or one of a room that its library links, directly or through
others; and no chain of links comes back to where it started. The compiler
cannot tell: every library sees the whole tree's headers.

Usage: rooms_test.py SOURCE_DIR
"""
import pathlib
import re
import sys

COMMAND = re.compile(r"\b(add_library|target_link_libraries)\s*\(([^)]*)\)", re.S)
INCLUDE = re.compile(r'^\s*#\s*include\s+"(platform/[^"]+)"', re.M)
KEYWORDS = {"STATIC", "SHARED", "OBJECT", "INTERFACE", "PUBLIC", "PRIVATE"}


def Words(arguments):
    text = re.sub(r"#[^\n]*", "", arguments)
    return [w for w in text.split() if w not in KEYWORDS]


def ReadLibraries(platform):
    """Each library's folder and links, from the CMakeLists.txt of platform/."""
    rooms, links = {}, {}
    for cmake in sorted(platform.rglob("CMakeLists.txt")):
        for command, arguments in COMMAND.findall(cmake.read_text(encoding="utf-8")):
            words = Words(arguments)
            if not words:
                continue
            name = words[0]
            if command == "add_library":
                links.setdefault(name, set())
                # A library of sources is a room; one of links alone gathers rooms.
                if "INTERFACE" not in arguments.split():
                    rooms[cmake.parent] = name
            else:
                links.setdefault(name, set()).update(words[1:])
    for name in links:
        links[name] &= set(links)
    return rooms, links


def Cycle(links):
    """A chain of links that comes back to its start, or None."""
    state = {}

    def Visit(name, path):
        state[name] = "open"
        for other in sorted(links[name]):
            if state.get(other) == "open":
                return path[path.index(other):] + [other]
            if other not in state:
                found = Visit(other, path + [other])
                if found:
                    return found
        state[name] = "done"
        return None

    for name in sorted(links):
        if name not in state:
            found = Visit(name, [name])
            if found:
                return found
    return None


def Below(name, links):
    """Every library that `name` links, directly or through others."""
    seen, todo = set(), [name]
    while todo:
        for other in links[todo.pop()]:
            if other not in seen:
                seen.add(other)
                todo.append(other)
    return seen


def Faults(source):
    platform = source / "platform"
    rooms, links = ReadLibraries(platform)
    if not rooms:
        return ["no library of sources found under platform/"]
    faults = []
    cycle = Cycle(links)
    if cycle:
        faults.append("the libraries link round in a circle: " + " -> ".join(cycle))
        return faults
    for folder, name in sorted(rooms.items()):
        allowed = Below(name, links) | {name}
        for path in sorted(folder.glob("*")):
            if path.suffix not in {".h", ".cpp"}:
                continue
            for header in INCLUDE.findall(path.read_text(encoding="utf-8")):
                target = source / header
                room = rooms.get(target.parent)
                where = path.relative_to(source)
                if not target.is_file():
                    faults.append(f"{where}: includes {header}, which is not there")
                elif room is None:
                    faults.append(f"{where}: includes {header}, which lies in no room")
                elif room not in allowed:
                    faults.append(f"{where}: includes {header} of {room}, which {name} does not stand on")
    return faults


def main():
    source = pathlib.Path(sys.argv[1]).resolve()
    faults = Faults(source)
    for fault in faults:
        print(fault)
    if not faults:
        print("every room includes only the rooms beneath it")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
