#!/usr/bin/python3
"""Exports every release-3 drawing below a folder to DXF and checks the results.

    convert_and_check.py KWCONV FOLDER

Runs `KWCONV K3GDXF SOURCE TARGET` for every *.k3g below FOLDER into a
temporary folder (the same relative paths, .dxf in place of .k3g), with the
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


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: convert_and_check.py KWCONV FOLDER")
    kwconv, folder = sys.argv[1], pathlib.Path(sys.argv[2])
    sources = sorted(p for p in folder.rglob("*") if p.is_file() and p.suffix.lower() == ".k3g")
    if not sources:
        sys.exit(f"convert_and_check: no .k3g files below {folder}")
    with tempfile.TemporaryDirectory(prefix="kw-dxf-interop-") as temporary:
        environment = dict(os.environ, XDG_CONFIG_HOME=os.path.join(temporary, "config"))
        targets, failed = [], 0
        for source in sources:
            target = pathlib.Path(temporary, "dxf", source.relative_to(folder)).with_suffix(".dxf")
            target.parent.mkdir(parents=True, exist_ok=True)
            run = subprocess.run([kwconv, "K3GDXF", str(source), str(target)], env=environment,
                                 capture_output=True, text=True, errors="replace")
            if run.returncode != 0:
                print(f"EXPORT FAILED {source}: exit status {run.returncode}\n{run.stderr}{run.stdout}")
                failed += 1
            else:
                targets.append(target)
        rejected = check_files(targets) if targets else 0
    return 1 if failed or rejected else 0


if __name__ == "__main__":
    sys.exit(main())
