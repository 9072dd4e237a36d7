#!/usr/bin/python3
"""Renders DXF files to PNG pictures with ezdxf's drawing add-on and matplotlib.

    dxf-pictures.py [--all-layers] OUTDIR DXF...
    dxf-pictures.py [--all-layers] --side-by-side OUTDIR BEFORE AFTER [BEFORE AFTER]...

Each FILE.dxf becomes OUTDIR/FILE.png: the model space on a white
background (colour 7 drawn black), 1600 pixels wide. Layers that are off
(negative colour) or frozen stay out of the picture, as in a CAD program;
--all-layers draws them too, and entities of negative colour in the colour's
absolute value. With --side-by-side the files come in pairs, and each pair
becomes one picture OUTDIR/BEFORE.png: BEFORE on the left, AFTER on the
right, each with its file name above it, both at one scale over the
extents of the two together, so that anything moved, added or lost shows.
Lines are drawn solid there: dashes of a fraction of a millimetre are
shorter than a pixel at a whole sheet's scale and would only draw moire
patterns, which differ between two files whose dashes differ in length.
A file that ezdxf's loader refuses (a table it does not know, say) is read
with its recover mode.
Needs no display (matplotlib's Agg backend).
"""

import argparse
import logging
import pathlib
import sys

import matplotlib

matplotlib.use("Agg")
import ezdxf  # noqa: E402
from ezdxf import recover  # noqa: E402
import matplotlib.pyplot as plt  # noqa: E402
from ezdxf.addons.drawing import Frontend, RenderContext  # noqa: E402
from ezdxf.addons.drawing.config import Configuration, LinePolicy  # noqa: E402
from ezdxf.addons.drawing.matplotlib import MatplotlibBackend, qsave  # noqa: E402
from ezdxf.addons.drawing.properties import LayoutProperties  # noqa: E402

# Text styles name fonts such as "txt" that matplotlib does not have; it
# takes its default font and would say so for every text.
logging.getLogger("matplotlib.font_manager").setLevel(logging.ERROR)

WIDTH_INCHES = 16
DPI = 100


def read(source, all_layers):
    try:
        doc = ezdxf.readfile(source)
    except Exception:  # a table ezdxf's loader does not know, say: its recover mode reads around it
        doc, _ = recover.readfile(source)
    if all_layers:
        for layer in doc.layers:
            layer.on()
            layer.thaw()
        for entity in doc.entitydb.values():
            if entity.dxf.is_supported("color") and entity.dxf.get("color", 256) < 0:
                entity.dxf.color = -entity.dxf.color
    return doc


def render(source, target, all_layers):
    qsave(read(source, all_layers).modelspace(), str(target), bg="#FFFFFF", dpi=DPI, size_inches=(WIDTH_INCHES, 0))


def draw_into(axes, doc):
    """Draws the model space into the axes, which then span its extents; every line solid."""
    properties = LayoutProperties.from_layout(doc.modelspace())
    properties.set_colors("#FFFFFF")
    config = Configuration.defaults().with_changes(line_policy=LinePolicy.SOLID)
    Frontend(RenderContext(doc), MatplotlibBackend(axes), config).draw_layout(
        doc.modelspace(), finalize=True, layout_properties=properties)


def render_side_by_side(before, after, target, all_layers):
    figure, panels = plt.subplots(1, 2, dpi=DPI, facecolor="#FFFFFF")
    for axes, source in zip(panels, (before, after)):
        draw_into(axes, read(source, all_layers))
        axes.set_title(source.name, fontsize=12)
    # One scale for both: the extents of the two together, plus a margin.
    drawn = [panel for panel in panels if panel.has_data()] or list(panels)
    left, right = min(p.get_xlim()[0] for p in drawn), max(p.get_xlim()[1] for p in drawn)
    bottom, top = min(p.get_ylim()[0] for p in drawn), max(p.get_ylim()[1] for p in drawn)
    margin = 0.02 * max(right - left, top - bottom, 1e-9)
    for axes in panels:
        axes.set_xlim(left - margin, right + margin)
        axes.set_ylim(bottom - margin, top + margin)
        axes.set_aspect("equal", adjustable="box")
        axes.set_xticks([])
        axes.set_yticks([])
        for edge in axes.spines.values():
            edge.set_color("#BBBBBB")
    ratio = (top - bottom + 2 * margin) / (right - left + 2 * margin)
    figure.set_size_inches(WIDTH_INCHES, min(max(WIDTH_INCHES / 2 * ratio, 2.0), 3 * WIDTH_INCHES) + 0.6)
    figure.tight_layout()
    figure.savefig(str(target), dpi=DPI, facecolor="#FFFFFF")
    plt.close(figure)


def main():
    parser = argparse.ArgumentParser(description="Renders DXF files to PNG pictures.")
    parser.add_argument("--all-layers", action="store_true", help="draw layers that are off or frozen too")
    parser.add_argument("--side-by-side", action="store_true",
                        help="the files are pairs BEFORE AFTER, each pair drawn side by side in one picture")
    parser.add_argument("outdir", type=pathlib.Path, metavar="OUTDIR")
    parser.add_argument("files", nargs="+", type=pathlib.Path, metavar="DXF")
    arguments = parser.parse_args()
    if arguments.side_by_side and len(arguments.files) % 2:
        parser.error("--side-by-side takes the files in pairs BEFORE AFTER")
    arguments.outdir.mkdir(parents=True, exist_ok=True)
    step = 2 if arguments.side_by_side else 1
    failed = 0
    for index in range(0, len(arguments.files), step):
        source = arguments.files[index]
        target = arguments.outdir / source.with_suffix(".png").name
        try:
            if arguments.side_by_side:
                render_side_by_side(source, arguments.files[index + 1], target, arguments.all_layers)
            else:
                render(source, target, arguments.all_layers)
            print(target)
        except Exception as error:  # one unreadable file must not stop the others
            print(f"dxf-pictures: {source}: {type(error).__name__}: {error}", file=sys.stderr)
            failed += 1
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
