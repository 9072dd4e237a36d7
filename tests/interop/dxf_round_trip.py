#!/usr/bin/python3
"""Carries DXF files three times through DXFK3G and K3GDXF and checks the results.

    dxf_round_trip.py KWCONV PATH... [--corpus] [--keep DIR]

PATH is a release-3 drawing (.k3g), a DXF file or a folder of them (every
*.k3g and *.dxf in it, not below). A drawing is first exported with K3GDXF; its
DXF, or the DXF file itself, is DXF1, and each round imports the last DXF
with DXFK3G and exports the drawing again:

    DXF1 -> K3G1 -> DXF2 -> K3G2 -> DXF3 -> K3G3 -> DXF4

The import settings make the two programs each other's inverse: DXF units
in millimetres, the DXF origin in the middle of the sheet with no offset,
so a point keeps its coordinates, and a font width factor of 1.5, which
undoes the export's two thirds. The export keeps its defaults. A file
passes when every step succeeds, DXF2, DXF3 and DXF4 pass check_dxf (ezdxf
and ogrinfo read them) and DXF3 and DXF4 agree entity by entity
(dxf_entity_compare says how). A DXF file of another program that DXFK3G
refuses is reported and passed over; with --corpus the folder given is the
fallback when KW_DXF_CORPUS names none, and without the folder the run is
skipped (exit status 77). --keep keeps every file of the chains below DIR
(NAME.1.dxf, NAME.1.k3g, ... NAME.4.dxf). Exit status 0 when every file
passed, 1 otherwise.
"""

import argparse
import os
import pathlib
import struct
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
from check_dxf import check_file  # noqa: E402
from dxf_entity_compare import compare_files  # noqa: E402

SKIPPED = 77
REFUSED = "\nKonvertierung fehlerhaft abgebrochen!\nFehlerstatus: "
ROUNDS = 3


def import_settings():
    """DXFK3G.INF: DIN A4 upright, origin "Blattmitte" (4) with offset (0, 0), millimetres,
    font "DERARUVU" of width factor 1.5, white surface, inheritance through layers."""
    block = bytearray(116)
    block[0:22] = b"KeWr DXF->K3G INF 1.10"
    struct.pack_into("<4h6d", block, 24, 1, 1, 4, 0, 210.0, 297.0, 0.0, 0.0, 1.0, 1.5)
    block[80:88] = b"DERARUVU"
    struct.pack_into("<2h", block, 112, 1, 0)
    return bytes(block)


def sources_below(paths):
    """(name, path) of each source: the files named and the *.k3g and *.dxf in the folders named."""
    sources = []
    for path in map(pathlib.Path, paths):
        if path.is_dir():
            found = sorted(p for p in path.iterdir() if p.is_file() and p.suffix.lower() in (".k3g", ".dxf"))
            sources += [(f"{path.name}-{p.stem}", p) for p in found]
        else:
            sources.append((path.stem, path))
    return sources


class Chain:
    def __init__(self, kwconv, folder, environment):
        self.kwconv, self.folder, self.environment = kwconv, folder, environment

    def run(self, program, source, target):
        """The problem of one kwconv step, None when it succeeded."""
        settings = self.folder / (program + ".INF")
        run = subprocess.run([self.kwconv, program, "--settings", str(settings), str(source), str(target)],
                             env=self.environment, capture_output=True, text=True, errors="replace")
        if run.returncode == 0 and target.is_file():
            return None
        return f"{program} {source.name} -> {target.name}: exit status {run.returncode}\n{run.stderr}{run.stdout}"

    def carry(self, name, source, print_line):
        """Carries one source through the rounds; returns the problems found."""
        def place(extension):
            return self.folder / f"{name}.{extension}"

        dxf = [None] * (ROUNDS + 2)
        if source.suffix.lower() == ".k3g":
            dxf[1] = place("1.dxf")
            problem = self.run("K3GDXF", source, dxf[1])
            if problem:
                return [problem]
        else:
            dxf[1] = source
        for round_number in range(1, ROUNDS + 1):
            drawing = place(f"{round_number}.k3g")
            problem = self.run("DXFK3G", dxf[round_number], drawing)
            # Another program's file that DXFK3G refuses with its status message is passed over;
            # a crash is a problem all the same.
            if problem and round_number == 1 and source.suffix.lower() == ".dxf" and REFUSED in problem:
                print_line(f"NOT CONVERTED {name}: " + problem.split("\n", 1)[1].replace("\n", " ").strip())
                return []
            dxf[round_number + 1] = place(f"{round_number + 1}.dxf")
            problem = problem or self.run("K3GDXF", drawing, dxf[round_number + 1])
            if problem:
                return [problem]
        problems = []
        for number in range(2, ROUNDS + 2):
            problems += [f"DXF{number}: {p}" for p in check_file(dxf[number], report=lambda _: None)]
        problems += [f"DXF3 against DXF4: {d}" for d in compare_files(dxf[3], dxf[4])]
        return problems


def main():
    parser = argparse.ArgumentParser(description="Round trips of DXF files through DXFK3G and K3GDXF.")
    parser.add_argument("kwconv", metavar="KWCONV")
    parser.add_argument("paths", nargs="+", metavar="PATH", help="a .k3g or .dxf file or a folder of them")
    parser.add_argument("--corpus", action="store_true",
                        help="the folder is KW_DXF_CORPUS when set; skip without one")
    parser.add_argument("--keep", type=pathlib.Path, metavar="DIR", help="keep the files of the chains here")
    arguments = parser.parse_args()
    paths = arguments.paths
    if arguments.corpus:
        paths = [os.environ.get("KW_DXF_CORPUS") or paths[0]]
        if not pathlib.Path(paths[0]).is_dir():
            print(f"no folder of DXF files {paths[0]}: set KW_DXF_CORPUS")
            return SKIPPED
    sources = sources_below(paths)
    if not sources:
        parser.error(f"no .k3g or .dxf files in {' '.join(paths)}")

    with tempfile.TemporaryDirectory(prefix="kw-dxf-round-trip-") as temporary:
        folder = arguments.keep or pathlib.Path(temporary)
        folder.mkdir(parents=True, exist_ok=True)
        (folder / "DXFK3G.INF").write_bytes(import_settings())
        (folder / "K3GDXF.INF").unlink(missing_ok=True)  # the export's defaults
        # No user settings of any program apply.
        environment = dict(os.environ, XDG_CONFIG_HOME=os.path.join(temporary, "config"))
        chain = Chain(arguments.kwconv, folder, environment)
        failed = 0
        for name, source in sources:
            start = time.monotonic()
            lines = []
            problems = chain.carry(name, source, lines.append)
            for line in lines:
                print(line)
            if lines:
                continue
            print(f"{'FAILED' if problems else 'OK'} {name} ({time.monotonic() - start:.1f} s)")
            for problem in problems:
                print("  " + problem.replace("\n", "\n  ").rstrip())
            failed += bool(problems)
    print(f"{len(sources)} files, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
