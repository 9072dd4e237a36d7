#!/usr/bin/python3
"""Renders DXF files to PNG pictures with ezdxf's drawing add-on and matplotlib.

    dxf-pictures.py [--all-layers] OUTDIR DXF...

Each FILE.dxf becomes OUTDIR/FILE.png: the model space on a white
background (colour 7 drawn black), 1600 pixels wide. Layers that are off
(negative colour) or frozen stay out of the picture, as in a CAD program;
--all-layers draws them too, and entities of negative colour in the colour's
absolute value. Needs no display (matplotlib's Agg backend).
"""

import argparse
import logging
import pathlib
import sys

import matplotlib

matplotlib.use("Agg")
import ezdxf  # noqa: E402
from ezdxf.addons.drawing.matplotlib import qsave  # noqa: E402

# Text styles name fonts such as "txt" that matplotlib does not have; it
# takes its default font and would say so for every text.
logging.getLogger("matplotlib.font_manager").setLevel(logging.ERROR)

WIDTH_INCHES = 16
DPI = 100


def render(source, target, all_layers):
    doc = ezdxf.readfile(source)
    if all_layers:
        for layer in doc.layers:
            layer.on()
            layer.thaw()
        for entity in doc.entitydb.values():
            if entity.dxf.is_supported("color") and entity.dxf.get("color", 256) < 0:
                entity.dxf.color = -entity.dxf.color
    qsave(doc.modelspace(), str(target), bg="#FFFFFF", dpi=DPI, size_inches=(WIDTH_INCHES, 0))


def main():
    parser = argparse.ArgumentParser(description="Renders DXF files to PNG pictures.")
    parser.add_argument("--all-layers", action="store_true", help="draw layers that are off or frozen too")
    parser.add_argument("outdir", type=pathlib.Path, metavar="OUTDIR")
    parser.add_argument("files", nargs="+", type=pathlib.Path, metavar="DXF")
    arguments = parser.parse_args()
    arguments.outdir.mkdir(parents=True, exist_ok=True)
    failed = 0
    for source in arguments.files:
        target = arguments.outdir / source.with_suffix(".png").name
        try:
            render(source, target, arguments.all_layers)
            print(target)
        except Exception as error:  # one unreadable file must not stop the others
            print(f"dxf-pictures: {source}: {type(error).__name__}: {error}", file=sys.stderr)
            failed += 1
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
