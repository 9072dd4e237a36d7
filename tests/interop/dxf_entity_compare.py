#!/usr/bin/python3
"""Compares the ENTITIES and BLOCKS sections of two DXF files entity by entity.

Two files agree when both sections hold the same entities in the same
order, each of the same kind with the same group codes in the same order,
every number within TOLERANCE and every other value equal, with these
exemptions, which are names and numbers the tables hand out anew on each
import and export:

- group 8 (layer name) and group 6 (line type name): the import gives each
  layer and line type of the file the next free slot of its table (the
  layer "0" and line type "0" of an export too) and the export names them
  after their slot, so names move on by a slot each round. Names are not
  compared; what they stand for is: the layer's colour (group 62 of its
  LAYER entry, sign included: a negative colour is a layer that is off)
  and the dash pattern of its line type, and the dash pattern of an
  entity's own line type. A dash pattern is the element count (groups 72
  and 73) and whether each element (group 49) is a dash, a gap or a dot,
  not the lengths: the import keeps lengths in units of 0.01 mm (at least
  25) and the export reads them as 0.005 mm, so every length halves each
  round down to 0.125. "BYLAYER", "BYBLOCK" and "CONTINUOUS" stand for
  themselves. The renaming must also be one to one across the file: two
  entities on one layer in the first file are on one layer in the second.
- The TABLES section itself, whose entries move with the slots and whose
  line type lengths halve (it is read only to resolve the names above).
  The HEADER section is not compared.

Group 62 of an entity (its colour) is compared like every other number.

    dxf_entity_compare.py FIRST SECOND

prints the differences; exit status 0 when the files agree, 1 otherwise.
"""

import math
import sys

TOLERANCE = 1e-6
COMPARED_SECTIONS = ("BLOCKS", "ENTITIES")
RENAMED_CODES = {8: "layer", 6: "line type"}
FIXED_LINE_TYPE_NAMES = {"BYLAYER", "BYBLOCK", "CONTINUOUS"}


def is_number_code(code):
    """Whether values of the group code are numbers (real or integer)."""
    return (10 <= code <= 99 or 140 <= code <= 147 or 170 <= code <= 179 or 210 <= code <= 239
            or 1010 <= code <= 1071)


def read_pairs(path):
    """The (code, value) pairs of a DXF file up to its EOF, values without their line end."""
    with open(path, "rb") as file:
        lines = file.read().decode("latin-1").splitlines()
    pairs = []
    for index in range(0, len(lines) - 1, 2):
        pair = (int(lines[index].strip()), lines[index + 1].rstrip())
        if pair == (0, "EOF"):
            break
        pairs.append(pair)
    return pairs


def sections(pairs):
    """Section name -> the pairs between its SECTION/name and its ENDSEC."""
    found, name, body = {}, None, None
    for code, value in pairs:
        if code == 0 and value == "SECTION":
            name, body = None, []
        elif name is None and body is not None and code == 2:
            name = value
        elif code == 0 and value == "ENDSEC" and name is not None:
            found[name] = body
            name, body = None, None
        elif body is not None:
            body.append((code, value))
    return found


def entities(body):
    """The entities of a section: each a list of pairs starting with its group 0."""
    items = []
    for pair in body:
        if pair[0] == 0:
            items.append([pair])
        elif items:
            items[-1].append(pair)
    return items


class Tables:
    """The colour and line type of each layer, the dash pattern of each line type."""

    def __init__(self, body):
        self.line_types, self.layers = {}, {}
        for entry in entities(body):
            kind, values = entry[0][1], entry[1:]
            name = next((v for c, v in values if c == 2), "")
            if kind == "LTYPE":
                self.line_types[name.upper()] = " ".join(
                    ("dash" if float(v) > 0 else "gap" if float(v) < 0 else "dot") if c == 49 else f"{c}={v.strip()}"
                    for c, v in values if c in (72, 73, 49))
            elif kind == "LAYER":
                colour = next((v.strip() for c, v in values if c == 62), "none")
                line_type = next((v for c, v in values if c == 6), "CONTINUOUS")
                self.layers[name.upper()] = f"colour {colour}, {self.line_type(line_type)}"

    def line_type(self, name):
        upper = name.upper()
        if upper in FIXED_LINE_TYPE_NAMES:
            return upper
        return f"dashes ({self.line_types.get(upper, 'undefined')})"

    def meaning(self, code, name):
        """What a layer or line type name stands for in these tables."""
        return self.line_type(name) if code == 6 else self.layers.get(name.upper(), "undefined")


def values_agree(code, first, second):
    if not is_number_code(code):
        return first == second
    try:
        a, b = float(first), float(second)
    except ValueError:
        return first == second
    return math.isclose(a, b, rel_tol=0.0, abs_tol=TOLERANCE) or (math.isnan(a) and math.isnan(b))


def describe(entity):
    return " ".join(f"{c}={v.strip()}" for c, v in entity)


def compare_files(first_path, second_path, limit=20):
    """The differences between the two files, each a line of text (none: they agree)."""
    first_sections, second_sections = sections(read_pairs(first_path)), sections(read_pairs(second_path))
    first_tables = Tables(first_sections.get("TABLES", []))
    second_tables = Tables(second_sections.get("TABLES", []))
    renamings = {code: ({}, {}) for code in RENAMED_CODES}  # first -> second name and back
    compared = set()  # (code, first name, second name) whose meanings were compared
    differences = []

    def differ(where, text):
        differences.append(f"{where}: {text}")

    def compare_names(where, code, a, b):
        """A name must stand for the same in both files and be renamed the same everywhere; each
        fault of a name is reported once."""
        kind = RENAMED_CODES[code]
        forward, backward = renamings[code]
        if forward.setdefault(a, b) != b:
            differ(where, f"{kind} {a!r} is {b!r} here and {forward[a]!r} before")
        elif backward.setdefault(b, a) != a:
            differ(where, f"{kind} {b!r} stands for {a!r} here and for {backward[b]!r} before")
        elif (code, a, b) not in compared:
            compared.add((code, a, b))
            meaning_a, meaning_b = first_tables.meaning(code, a), second_tables.meaning(code, b)
            if meaning_a != meaning_b:
                differ(where, f"{kind} {a!r} is {meaning_a}, {b!r} is {meaning_b}")

    for section in COMPARED_SECTIONS:
        if (section in first_sections) != (section in second_sections):
            differ(section, "section in only one file")
            continue
        first_items = entities(first_sections.get(section, []))
        second_items = entities(second_sections.get(section, []))
        if len(first_items) != len(second_items):
            differ(section, f"{len(first_items)} entities against {len(second_items)}")
        for index, (a, b) in enumerate(zip(first_items, second_items)):
            where = f"{section} entity {index} ({a[0][1]})"
            if [c for c, _ in a] != [c for c, _ in b]:
                differ(where, f"groups differ:\n    {describe(a)}\n    {describe(b)}")
                continue
            for (code, va), (_, vb) in zip(a, b):
                if code in RENAMED_CODES:
                    compare_names(where, code, va.upper(), vb.upper())
                elif not values_agree(code, va, vb):
                    differ(where, f"group {code}: {va.strip()!r} against {vb.strip()!r}\n    {describe(a)}\n    "
                                  f"{describe(b)}")
    if len(differences) > limit:
        differences[limit:] = [f"... and {len(differences) - limit} more differences"]
    return differences


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: dxf_entity_compare.py FIRST SECOND")
    differences = compare_files(sys.argv[1], sys.argv[2])
    for difference in differences:
        print(difference)
    print("the files differ" if differences else "the files agree")
    return 1 if differences else 0


if __name__ == "__main__":
    sys.exit(main())
