#!/usr/bin/python3
"""Exports every release-3 drawing below a folder to DXF and checks the results.

    convert_and_check.py KWCONV FOLDER [--chain PROGRAM...]

Runs `KWCONV K3GDXF SOURCE TARGET` for every *.k3g below FOLDER into a
temporary folder (the same relative paths, .dxf in place of .k3g). With
--chain the sources are those of the chain's first program (--chain KVGK2G
K2GK3G: every *.kvg), each carried through the chain to a release-3 drawing
and then exported. Everything runs with the
default parameters (an empty XDG_CONFIG_HOME, so no user settings apply),
then checks every target with check_dxf. Exit status 0 when every drawing
was exported and every result passed, 1 otherwise.
"""

import os
import pathlib
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
from check_dxf import check_files  # noqa: E402


# The source and target extensions of the programs a chain may hold.
EXTENSIONS = {"VEKMPG": ("vek", "mpg"), "MPGK2G": ("mpg", "k2g"), "KVGK2G": ("kvg", "k2g"), "K2GK3G": ("k2g", "k3g")}


def main():
    if len(sys.argv) < 3 or (len(sys.argv) > 3 and sys.argv[3] != "--chain"):
        sys.exit("usage: convert_and_check.py KWCONV FOLDER [--chain PROGRAM...]")
    kwconv, folder, chain = sys.argv[1], pathlib.Path(sys.argv[2]), sys.argv[4:]
    if any(program not in EXTENSIONS for program in chain):
        sys.exit(f"convert_and_check: a chain holds {', '.join(EXTENSIONS)}")
    extension = EXTENSIONS[chain[0]][0] if chain else "k3g"
    sources = sorted(p for p in folder.rglob("*") if p.is_file() and p.suffix.lower() == "." + extension)
    if not sources:
        sys.exit(f"convert_and_check: no .{extension} files below {folder}")
    with tempfile.TemporaryDirectory(prefix="kw-dxf-interop-") as temporary:
        environment = dict(os.environ, XDG_CONFIG_HOME=os.path.join(temporary, "config"))
        targets, failed = [], 0
        for source in sources:
            target = pathlib.Path(temporary, "dxf", source.relative_to(folder)).with_suffix(".dxf")
            target.parent.mkdir(parents=True, exist_ok=True)
            step_source = source
            for program in chain + ["K3GDXF"]:
                step_target = target.with_suffix("." + EXTENSIONS.get(program, ("", "dxf"))[1])
                run = subprocess.run([kwconv, program, str(step_source), str(step_target)], env=environment,
                                     capture_output=True, text=True, errors="replace")
                if run.returncode != 0:
                    print(f"{program} FAILED {step_source}: exit status {run.returncode}\n{run.stderr}{run.stdout}")
                    failed += 1
                    break
                step_source = step_target
            else:
                targets.append(target)
        rejected = check_files(targets) if targets else 0
    return 1 if failed or rejected else 0


if __name__ == "__main__":
    sys.exit(main())
