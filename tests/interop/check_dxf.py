#!/usr/bin/python3
"""Checks DXF files with two independent readers: ezdxf and GDAL's ogrinfo.

    check_dxf.py PATH... [--expect-features N...]

PATH is a DXF file or a folder, of which every *.dxf below it is checked.
--expect-features gives one feature count per file, in the order of the
files (folders expanded, sorted), that ogrinfo must report. Exit status: 0
when every file passed, 1 when one was rejected, 2 for a usage error.

A file passes when
- ezdxf reads it (`ezdxf.readfile`) and `doc.audit()` reports no error and
  makes only the allowed fixes below, and
- `ogrinfo -ro -al -so FILE` exits with 0, prints no ERROR and no Warning
  and reports the expected feature count (summed over its layers) if given.
  GDAL takes a block without members for a missing one and warns "Block X
  does not exist" at each INSERT of it; that warning is allowed for a block
  the file does define, empty. Other programs write such blocks (empty
  anonymous dimension blocks) and the round trip keeps them.

What ezdxf's audit says about R12 files: the loader accepts files without
handles (group 5), without the CLASSES and OBJECTS sections and without
BLOCK_RECORD tables; it gives every entity its own handle and builds what is
missing, and the audit reports nothing of that. It does report two things
that are no faults of such a file, taken here as allowed fixes:
- INVALID_COLOR_INDEX of an entity whose colour is negative: a negative
  colour number marks the entity's layer as off, which DXF allows and our
  export writes for hidden colours. The auditor removes the colour. A
  colour out of range the other way (above 257) is still a fault.
- INVALID_OWNER_HANDLE "Deleted SEQEND(...) entity with invalid owner handle
  #None": the loader makes a spare SEQEND for every POLYLINE of a block
  definition before it links the file's own, and the audit removes the
  spare. ezdxf's own R12 files give the same fix when read back.
Every other fix changes what the file says (an INSERT of an undefined block
is deleted, for instance) and rejects the file. Negative layer colours (a
layer that is off) are no finding at all.

Neither reader notices a VERTEX or SEQEND outside a sequence (ezdxf's loader
drops them silently and GDAL passes over them), so a third check reads the
entity order itself: a VERTEX only after a POLYLINE, an ATTRIB only after an
INSERT whose group 66 is 1, and each such sequence ended by its SEQEND.
"""

import argparse
import pathlib
import re
import shutil
import subprocess
import sys

try:
    import ezdxf
    from ezdxf.audit import AuditError
except ImportError:
    sys.exit("check_dxf: ezdxf is missing (scripts/install-deps.sh installs python3-ezdxf)")

SPARE_SEQEND = re.compile(r"Deleted SEQEND\(#\w+\) entity with invalid owner handle #None\.")


def allowed_fix(fix):
    """The reason a fix is no fault of the file, or None."""
    if fix.code == AuditError.INVALID_COLOR_INDEX and isinstance(fix.data, int) and fix.data < 0:
        return "negative colour: the entity's layer is off"
    if fix.code == AuditError.INVALID_OWNER_HANDLE and SPARE_SEQEND.fullmatch(fix.message):
        return "ezdxf's loader's spare SEQEND of a POLYLINE in a block"
    return None


def check_with_ezdxf(path, report):
    """Problems ezdxf finds in the file; allowed fixes go to report."""
    try:
        doc = ezdxf.readfile(path)
    except Exception as error:  # every reason it cannot read the file is a finding
        text = str(error).replace("\n", "\\n")
        return [f"ezdxf: cannot read: {text if text.startswith(type(error).__name__) else type(error).__name__ + ': ' + text}"]
    auditor = doc.audit()
    problems = [f"ezdxf: audit error {int(e.code)} {e.code.name}: {e.message}" for e in auditor.errors]
    allowed = {}
    for fix in auditor.fixes:
        reason = allowed_fix(fix)
        if reason is None:
            problems.append(f"ezdxf: audit fix {int(fix.code)} {AuditError(fix.code).name}: {fix.message}")
        else:
            allowed.setdefault(reason, []).append(fix.message)
    report(f"ezdxf: {doc.dxfversion}, {len(doc.modelspace())} entities in model space, "
           f"{len(auditor.errors)} audit errors, {len(auditor.fixes)} fixes")
    for reason, messages in allowed.items():
        report(f"  allowed fix x{len(messages)} ({reason}), e.g. {messages[0]}")
    return problems


def check_with_ogrinfo(path, expected_features):
    """Problems GDAL finds in the file, and the feature count it reports."""
    ogrinfo = shutil.which("ogrinfo")
    if ogrinfo is None:
        return ["ogrinfo: not found (scripts/install-deps.sh installs gdal-bin)"], None
    run = subprocess.run([ogrinfo, "-ro", "-al", "-so", str(path)], capture_output=True, text=True,
                         errors="replace")
    empty = empty_blocks(path)
    messages = dict.fromkeys(line for line in run.stderr.splitlines()
                             if line.startswith(("ERROR", "Warning")) and not names_empty_block(line, empty))
    problems = [f"ogrinfo: {line}" for line in messages]
    if run.returncode != 0:
        problems.append(f"ogrinfo: exit status {run.returncode}: {run.stderr.strip()}")
    counts = [int(m.group(1)) for m in re.finditer(r"^Feature Count: (\d+)$", run.stdout, re.MULTILINE)]
    if not counts:
        problems.append("ogrinfo: reports no feature count")
        return problems, None
    features = sum(counts)
    if expected_features is not None and features != expected_features:
        problems.append(f"ogrinfo: {features} features, expected {expected_features}")
    return problems, features


def names_empty_block(message, empty):
    """Whether an ogrinfo message is the warning about an INSERT of one of these empty blocks."""
    match = re.fullmatch(r"Warning 1: Block (.+) does not exist", message)
    return match is not None and match.group(1) in empty


def empty_blocks(path):
    """The names of the blocks the file defines without any member."""
    empty = set()
    name = None
    members = 0
    in_block = False
    for code, value in group_pairs(path):
        if code != "0" and not (code == "2" and in_block and members == 0):
            continue
        if code == "2":
            name = value
        elif value == "BLOCK":
            in_block, name, members = True, None, 0
        elif value == "ENDBLK":
            if in_block and members == 0 and name is not None:
                empty.add(name)
            in_block = False
        elif in_block:
            members += 1
    return empty


def group_pairs(path):
    """The (code, value) pairs of a DXF file, values stripped of their line end."""
    with open(path, "rb") as file:
        lines = file.read().decode("latin-1").splitlines()
    for index in range(0, len(lines) - 1, 2):
        yield lines[index].strip(), lines[index + 1].rstrip("\r")


def check_sequences(path):
    """Problems of entity order: VERTEX and ATTRIB outside their sequences, sequences without SEQEND."""
    problems = []
    open_sequence = None  # "POLYLINE" or "INSERT" while its sequence runs
    entity = None
    insert_has_attributes = False

    def start(name):
        nonlocal open_sequence
        if entity == "INSERT" and insert_has_attributes:
            open_sequence = "INSERT"
        if name in ("VERTEX", "ATTRIB"):
            wanted = "POLYLINE" if name == "VERTEX" else "INSERT"
            if open_sequence != wanted:
                problems.append(f"sequence: {name} outside a {wanted}")
        elif name == "SEQEND":
            if open_sequence is None:
                problems.append("sequence: SEQEND without its POLYLINE or INSERT")
            open_sequence = None
        elif open_sequence is not None:
            problems.append(f"sequence: {open_sequence} not ended by SEQEND before {name}")
            open_sequence = None
        if name == "POLYLINE":
            open_sequence = "POLYLINE"

    for code, value in group_pairs(path):
        if code == "0":
            start(value)
            entity = value
            insert_has_attributes = False
        elif code == "66" and entity == "INSERT":
            insert_has_attributes = value.strip() == "1"
    return problems


def check_file(path, expected_features=None, report=print):
    """Every problem the two readers find in one DXF file; the file passes when there is none."""
    problems = check_with_ezdxf(path, report) + check_sequences(path)
    gdal_problems, features = check_with_ogrinfo(path, expected_features)
    if features is not None:
        report(f"ogrinfo: {features} features")
    return problems + gdal_problems


def dxf_files(paths):
    """The files named and the *.dxf below the folders named, in order."""
    files = []
    for path in map(pathlib.Path, paths):
        if path.is_dir():
            found = sorted(p for p in path.rglob("*") if p.is_file() and p.suffix.lower() == ".dxf")
            if not found:
                raise FileNotFoundError(f"no DXF files below {path}")
            files += found
        else:
            files.append(path)
    return files


def check_files(files, expected=None):
    """Checks each file and prints what was found; returns the number rejected."""
    rejected = 0
    for index, path in enumerate(files):
        print(f"== {path}")
        problems = check_file(path, expected[index] if expected else None)
        for problem in problems:
            print(f"  {problem}")
        print(f"REJECTED {path}" if problems else f"OK {path}")
        rejected += bool(problems)
    print(f"{len(files)} checked, {rejected} rejected")
    return rejected


def main():
    parser = argparse.ArgumentParser(description="Checks DXF files with ezdxf and ogrinfo.")
    parser.add_argument("paths", nargs="+", metavar="PATH", help="a DXF file or a folder of them")
    parser.add_argument("--expect-features", nargs="+", type=int, metavar="N",
                        help="the feature count ogrinfo must report, one per file")
    arguments = parser.parse_args()
    try:
        files = dxf_files(arguments.paths)
    except FileNotFoundError as error:
        parser.error(str(error))
    if arguments.expect_features and len(arguments.expect_features) != len(files):
        parser.error(f"{len(arguments.expect_features)} feature counts for {len(files)} files")
    return 1 if check_files(files, arguments.expect_features) else 0


if __name__ == "__main__":
    sys.exit(main())
