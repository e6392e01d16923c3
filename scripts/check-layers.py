#!/usr/bin/env python3
"""Checks the #include lines of the sources against the layers.

Each source folder is one library and one layer. A file may include headers of its own
folder and of the folders below it (LAYERS, followed downward). A class's files (its
header and the .cpp files that implement it) count as one unit, and no two units may
include each other, directly or in a circle. Exits 1 and names each offending include.

Usage: scripts/check-layers.py [REPOSITORY]  (default: the repository of this script)
"""

import os
import re
import sys

# Folder -> the folders it may use directly, lower layers only.
LAYERS = {
    "platform": [],
    "dialog": ["platform"],
    "fileio": ["platform"],
    "tagjson": ["dialog", "fileio"],
    "documents": ["fileio"],
    "editing": ["dialog"],
    "Layout": ["platform"],
    "render": ["dialog"],
    "inspector": ["editing", "render"],
    "editor": ["documents", "tagjson", "editing", "Layout", "render", "inspector"],
    "tools": ["tagjson", "render", "fileio"],
}

# Folders with sources that are not layers: they may include anything.
NOT_LAYERS = {"tests", "bench", "fuzz"}

# Includes allowed to close a circle, as "file -> included header". None is needed now; an
# entry that no longer matches an include is an error, so the list only shrinks.
ALLOWED_CIRCLES = set()

SOURCE = re.compile(r".*\.(h|hpp|cpp)$")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def sources(root):
    """Every source file of every top-level folder, as (folder, relative path)."""
    found = []
    for folder in sorted(os.listdir(root)):
        path = os.path.join(root, folder)
        if folder.startswith((".", "build", "obj-")) or not os.path.isdir(path):
            continue
        for directory, _, names in os.walk(path):
            for name in sorted(names):
                if SOURCE.match(name):
                    found.append((folder, os.path.relpath(os.path.join(directory, name), root)))
    return found


def below(folder):
    """The folders `folder` may include from: itself and everything under it."""
    seen, todo = {folder}, list(LAYERS[folder])
    while todo:
        lower = todo.pop()
        if lower not in seen:
            seen.add(lower)
            todo.extend(LAYERS[lower])
    return seen


def unit_of(path, headers_by_folder):
    """The unit a file belongs to: a header's own stem; for a .cpp file the header of the
    same stem, or else the longest header stem of its folder that starts its name
    (ZPLayoutViewDrawing.cpp implements ZPLayoutView.h)."""
    folder = os.path.dirname(path)
    stem = os.path.splitext(os.path.basename(path))[0]
    if path.endswith(".cpp"):
        stems = [s for s in headers_by_folder.get(folder, ()) if stem.startswith(s)]
        if stems:
            return os.path.join(folder, max(stems, key=len))
    return os.path.join(folder, stem)


def find_cycle(graph, nodes):
    """One circle through the strongly connected `nodes`, as a list of nodes."""
    start = min(nodes)
    path, on_path = [start], {start}

    def walk(node):
        for nxt in sorted(graph.get(node, ())):
            if nxt == start:
                return True
            if nxt in nodes and nxt not in on_path:
                path.append(nxt)
                on_path.add(nxt)
                if walk(nxt):
                    return True
                on_path.discard(path.pop())
        return False

    walk(start)
    return path + [start]


def strongly_connected(graph):
    """Tarjan's components, iteratively so deep graphs do not hit the recursion limit."""
    index, low, stack, on_stack, result, counter = {}, {}, [], set(), [], [0]
    for root in sorted(graph):
        if root in index:
            continue
        work = [(root, iter(sorted(graph[root])))]
        index[root] = low[root] = counter[0]
        counter[0] += 1
        stack.append(root)
        on_stack.add(root)
        while work:
            node, children = work[-1]
            advanced = False
            for child in children:
                if child not in index:
                    index[child] = low[child] = counter[0]
                    counter[0] += 1
                    stack.append(child)
                    on_stack.add(child)
                    work.append((child, iter(sorted(graph.get(child, ())))))
                    advanced = True
                    break
                if child in on_stack:
                    low[node] = min(low[node], index[child])
            if advanced:
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[node])
            if low[node] == index[node]:
                component = set()
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    component.add(member)
                    if member == node:
                        break
                result.append(component)
    return result


def check(root):
    errors = []
    files = sources(root)
    by_name = {}
    for folder, path in files:
        if folder in NOT_LAYERS:
            continue
        if folder not in LAYERS:
            errors.append(f"{path}: the folder {folder}/ is not a layer of scripts/check-layers.py")
            continue
        by_name.setdefault(os.path.basename(path), []).append(path)
    for name, paths in sorted(by_name.items()):
        if len(paths) > 1 and not name.endswith(".cpp"):
            errors.append(f"{name}: one name in several folders ({', '.join(paths)})")

    headers_by_folder = {}
    for paths in by_name.values():
        for path in paths:
            if not path.endswith(".cpp"):
                headers_by_folder.setdefault(os.path.dirname(path), []).append(
                    os.path.splitext(os.path.basename(path))[0])

    graph, where, used_allowances = {}, {}, set()
    for folder, path in files:
        if folder not in LAYERS:
            continue
        allowed = below(folder)
        unit = unit_of(path, headers_by_folder)
        graph.setdefault(unit, set())
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as text:
            for number, line in enumerate(text, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                name = os.path.basename(match.group(1))
                targets = by_name.get(name)
                if not targets:
                    continue  # a generated header (ui_*.h) or one outside the layers
                target = targets[0]
                layer = target.split(os.sep)[0]
                if layer not in allowed:
                    errors.append(f"{path}:{number}: includes {target}, but {folder}/ may "
                                  f"not use {layer}/ (a higher or unrelated layer)")
                    continue
                edge = f"{path} -> {name}"
                if edge in ALLOWED_CIRCLES:
                    used_allowances.add(edge)
                    continue
                other = unit_of(target, headers_by_folder)
                if other != unit:
                    graph[unit].add(other)
                    where.setdefault((unit, other), f"{path}:{number}")

    for component in strongly_connected(graph):
        if len(component) < 2:
            continue
        cycle = find_cycle(graph, component)
        steps = ", ".join(where[(a, b)] for a, b in zip(cycle, cycle[1:]))
        errors.append(f"include circle {' -> '.join(cycle)} (at {steps})")

    for edge in sorted(ALLOWED_CIRCLES - used_allowances):
        errors.append(f"scripts/check-layers.py: the allowed include '{edge}' is gone; "
                      f"remove it from ALLOWED_CIRCLES")
    return errors


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    errors = check(os.path.abspath(root))
    for error in errors:
        print(error, file=sys.stderr)
    if errors:
        print(f"check-layers: {len(errors)} problem(s)", file=sys.stderr)
        return 1
    print("check-layers: every include points down a layer, and no files include each other")
    return 0


if __name__ == "__main__":
    sys.exit(main())
