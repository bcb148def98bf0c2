#!/usr/bin/env python3
"""Checks that includes point one way: each part of the tree includes only itself and the parts
below it (docs/architecture.md), and no library reaches into another library's private headers.

Every quoted include is resolved the way the compiler resolves it (the including file's folder,
then the project's include folders) and the part it lands in is looked up in LAYERS. A test
(a file under a tests/ folder) may also include the tests of the parts its own part may include,
the shared fixtures (Tests/support) and the simulator. Tests/ itself, Data/ and Install/ stand
above everything and may include anything.

Exit status 1 with one line per finding, 0 and "includes: one way" when there is none.
"""
import os
import re
import sys

# (part, the files it holds as a regular expression on the path from the root, the parts it may
# include besides itself). A part may also include what those parts may include. The program and
# the libraries meet only through Interfaces/: none of them includes another one's own headers.
LAYERS = [
    ("Interfaces", r"Interfaces/", []),
    ("Platform", r"Platform/", ["Interfaces"]),
    ("Chartkit", r"Dll/Chartkit/", ["Platform"]),
    ("Dialkit", r"Dll/Gauges/", ["Platform"]),
    ("drivers", r"Dll/Communication/", ["Platform"]),
    ("action frame", r"Dll/Machine/common/", ["Platform"]),
    # Each action library is a part of its own: one may not include another's headers.
    ("action library", r"(?P<library>Dll/Machine/(testing/)?Corv\w+/)", ["action frame"]),
    ("action libraries' tests", r"Dll/Machine/tests/", ["action library"]),
    ("simulator", r"Tools/simulator/", ["Platform"]),
    ("support", r"Exe/Corvane/support/", ["Platform"]),
    ("register", r"Exe/Corvane/register/", ["Platform"]),
    ("dataitems", r"Exe/Corvane/dataitems/", ["support"]),
    ("tuneware", r"Exe/Corvane/tuneware/", ["register", "support"]),
    ("machine windows", r"Exe/Corvane/machine/windows/", ["machine"]),
    ("menus", r"Exe/Corvane/machine/menus/", ["pages"]),
    ("machine", r"Exe/Corvane/machine/", ["tuneware", "dataitems"]),
    ("pages", r"Exe/Corvane/pages/", ["machine"]),
    ("dashboards", r"Exe/Corvane/dashboards/", ["menus"]),
    # The scopes' core (graphs, history files, recorder) sits below the dashboards.
    ("scope core",
     r"Exe/Corvane/scopes/(history_file|live_text_colour|scope_graph|scope_items|scope_layout|scope_recorder|scope_texts)\.",
     ["register", "support"]),
    ("scopes", r"Exe/Corvane/scopes/", ["scope core", "dashboards"]),
    ("updates", r"Exe/Corvane/shell/updates/", ["register", "support"]),
    ("shell", r"Exe/Corvane/shell/", ["scopes", "machine windows", "updates"]),
    ("pack", r"Tools/pack/", ["tuneware"]),
    # The texts tool checks every string table against its catalogue, the libraries' too.
    ("texts", r"Tools/texts/", ["action library", "Platform"]),
]
TOP = re.compile(r"(Tests|Data|Install)/")
TEST_HELPERS = ["Tests/support", "simulator"]

# Where the compiler looks for a quoted include after the including file's own folder.
INCLUDE_DIRS = [
    "", "Exe/Corvane", "Dll/Machine/common", "Dll/Machine", "Dll/Machine/tests", "Dll/Gauges",
    "Exe/Corvane/dataitems/tests", "Exe/Corvane/machine/tests", "Tools/pack", "Tests/fuzz",
]
SOURCE = re.compile(r"\.(h|hpp|cpp|c)$")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def part_of(path):
    """(part, instance, is a test) of a file; instance tells apart the libraries of one part."""
    test = "/tests/" in path or path.startswith("Tests/")
    for name, pattern, _ in LAYERS:
        match = re.match(pattern, path)
        if match:
            instance = match.group("library") if "library" in match.re.groupindex else name
            return name, instance, test
    if path.startswith("Tests/support/"):
        return "Tests/support", "Tests/support/", True
    return None, None, test


def reach():
    """Every part's closure of the parts it may include."""
    direct = {name: set(allowed) for name, _, allowed in LAYERS}
    closure = {}
    for name in direct:
        seen, todo = set(), list(direct[name])
        while todo:
            other = todo.pop()
            if other not in seen:
                seen.add(other)
                todo.extend(direct.get(other, ()))
        closure[name] = seen
    return closure


def resolve(root, including, target):
    for base in [os.path.dirname(including)] + INCLUDE_DIRS:
        candidate = os.path.normpath(os.path.join(base, target))
        if os.path.isfile(os.path.join(root, candidate)):
            return candidate
    return None


def findings(root):
    closure = reach()
    for top in ("Interfaces", "Platform", "Exe", "Dll", "Tools", "Tests", "Data", "Install"):
        for folder, dirs, files in os.walk(os.path.join(root, top)):
            dirs.sort()
            for file in sorted(files):
                if not SOURCE.search(file):
                    continue
                path = os.path.relpath(os.path.join(folder, file), root)
                if TOP.match(path):
                    continue
                part, instance, test = part_of(path)
                with open(os.path.join(root, path), encoding="utf-8", errors="replace") as text:
                    for number, line in enumerate(text, 1):
                        match = INCLUDE.match(line)
                        if not match:
                            continue
                        target = resolve(root, path, match.group(1))
                        if target is None:
                            continue  # generated by the build, or a system header
                        problem = check(closure, path, part, instance, test, target)
                        if problem:
                            yield f"{path}:{number}: includes {target}: {problem}"


def check(closure, path, part, instance, test, target):
    if part is None:
        return "the file belongs to no part of the tree (add it to .ci/layers.py)"
    other, other_instance, other_test = part_of(target)
    if other is None:
        return "the header belongs to no part of the tree (add it to .ci/layers.py)"
    if other_test and not test:
        return "a test's header in the program"
    if other == part:
        if other_instance != instance:
            return f"another {part}'s private header"
        return None
    if other in closure[part]:
        return None
    if test and other in TEST_HELPERS:
        return None
    return f"{part} may not include {other} (it stands above or beside it)"


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    found = list(findings(root))
    for line in found:
        print(line)
    if found:
        print(f"includes: {len(found)} against the layers")
        return 1
    print("includes: one way")
    return 0


if __name__ == "__main__":
    sys.exit(main())
