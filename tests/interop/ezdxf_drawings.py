#!/usr/bin/python3
"""Writes DXF R12 files with ezdxf, drawings from a writer other than ours.

    ezdxf_drawings.py OUTDIR

Writes into OUTDIR:
  entities.dxf  one entity of each simple kind (LINE, a LINE with heights,
                CIRCLE, ARC, SOLID with three and with four corners, TRACE,
                3DFACE, POINT), each on a layer of its own
  tables.dxf    two line types with dash elements, three layers using them
                and entities on each layer, one with a line type of its own
  blocks.dxf    two blocks, one with an attribute definition, and INSERTs of
                both in the entities
  texts.dxf     three TEXT entities with the codes %%d, %%c and %%p, a
                height, a rotation, a width factor, an oblique angle and a
                backwards text
  inserts.dxf   a block with two attribute definitions, an INSERT of it
                scaled, turned and with both attributes, an INSERT array of
                3 columns and 2 rows, and a linear dimension with its
                picture block
  polylines.dxf an open 2-D polyline with a bulge and both widths, a closed
                one with a bulge on its last vertex and a start width, a 3-D
                polyline, a 3 x 2 polygon mesh and a polyface mesh of two
                triangles

tests/dxf_interop_import_test.cpp holds what each file must become. Exit
status 1 without Debian's python3-ezdxf, so that the test fails.
"""

import pathlib
import sys

try:
    import ezdxf
except ImportError:
    sys.exit("ezdxf_drawings: ezdxf is missing (Debian package python3-ezdxf)")


def entities(path):
    doc = ezdxf.new("R12")
    for name in ("LINIE", "KREIS", "BOGEN", "FLAECHE", "PUNKT"):
        doc.layers.add(name)
    space = doc.modelspace()
    space.add_line((0, 0), (100, 50), dxfattribs={"layer": "LINIE"})
    space.add_line((0, 0, 5), (20, 10, 5), dxfattribs={"layer": "LINIE"})
    space.add_circle((50, 50), 25, dxfattribs={"layer": "KREIS"})
    space.add_arc((50, 50), 40, 30, 150, dxfattribs={"layer": "BOGEN"})
    space.add_solid([(0, 0), (10, 0), (0, 10)], dxfattribs={"layer": "FLAECHE"})
    space.add_solid([(20, 0), (30, 0), (20, 10), (30, 10)], dxfattribs={"layer": "FLAECHE"})
    space.add_trace([(40, 0), (50, 0), (40, 2), (50, 2)], dxfattribs={"layer": "FLAECHE"})
    space.add_3dface([(0, 20, 0), (10, 20, 0), (10, 30, 5), (0, 30, 5)], dxfattribs={"layer": "FLAECHE"})
    space.add_point((70, 70), dxfattribs={"layer": "PUNKT"})
    doc.saveas(path)


def tables(path):
    doc = ezdxf.new("R12")
    doc.linetypes.add("STRICH", pattern=[15.0, 10.0, -5.0], description="Strich __ __ __")
    doc.linetypes.add("STRICHPUNKT", pattern=[20.0, 12.0, -3.0, 0.0, -5.0], description="Strichpunkt __ . __")
    doc.layers.add("WAND", color=1, linetype="STRICH")
    doc.layers.add("ACHSE", color=3, linetype="STRICHPUNKT")
    doc.layers.add("MOEBEL", color=5)
    space = doc.modelspace()
    space.add_line((0, 0), (200, 0), dxfattribs={"layer": "WAND"})
    space.add_line((200, 0), (200, 100), dxfattribs={"layer": "WAND"})
    space.add_line((100, -20), (100, 120), dxfattribs={"layer": "ACHSE"})
    space.add_circle((150, 50), 10, dxfattribs={"layer": "MOEBEL"})
    space.add_arc((50, 50), 20, 0, 90, dxfattribs={"layer": "MOEBEL", "linetype": "STRICH", "color": 2})
    doc.saveas(path)


def blocks(path):
    doc = ezdxf.new("R12")
    window = doc.blocks.new("FENSTER", base_point=(5, 5))
    window.add_line((0, 0), (10, 0))
    window.add_line((0, 0), (0, 10))
    window.add_arc((0, 0), 10, 0, 90)
    window.add_attdef("NUMMER", (0, -3), dxfattribs={"height": 2.5, "prompt": "Fensternummer"})
    table = doc.blocks.new("TISCH")
    table.add_circle((0, 0), 8)
    space = doc.modelspace()
    space.add_blockref("FENSTER", (100, 100)).add_attrib("NUMMER", "F1", (100, 97))
    space.add_blockref("TISCH", (50, 50))
    space.add_line((0, 0), (100, 100))
    doc.saveas(path)


def texts(path):
    doc = ezdxf.new("R12")
    doc.layers.add("SCHRIFT", color=2)
    space = doc.modelspace()
    space.add_text("Radius 20%%d", dxfattribs={"layer": "SCHRIFT", "insert": (10, 20), "height": 5})
    space.add_text("%%c50", dxfattribs={"layer": "SCHRIFT", "insert": (30, 20), "height": 2.5, "rotation": 90,
                                        "width": 0.8})
    space.add_text("Schraeg %%p0,5", dxfattribs={"layer": "SCHRIFT", "insert": (10, 50), "height": 3,
                                                 "oblique": 15, "text_generation_flag": 2})
    doc.saveas(path)


def inserts(path):
    doc = ezdxf.new("R12")
    door = doc.blocks.new("TUER", base_point=(0, 0))
    door.add_line((0, 0), (10, 0))
    door.add_attdef("NR", (0, 2), dxfattribs={"height": 2.5, "prompt": "Nummer"})
    door.add_attdef("RAUM", (0, 5), dxfattribs={"height": 2.5})
    space = doc.modelspace()
    turned = space.add_blockref("TUER", (100, 50), dxfattribs={"xscale": 2, "yscale": 3, "rotation": 30})
    turned.add_attrib("NR", "T1", (100, 52))
    turned.add_attrib("RAUM", "Flur", (100, 55))
    space.add_blockref("TUER", (0, 0), dxfattribs={"column_count": 3, "row_count": 2,
                                                  "column_spacing": 20, "row_spacing": 15})
    space.add_linear_dim(base=(0, 20), p1=(0, 0), p2=(50, 0)).render()
    doc.saveas(path)


def polylines(path):
    doc = ezdxf.new("R12")
    for name in ("LINIEN", "NETZ"):
        doc.layers.add(name)
    space = doc.modelspace()
    space.add_polyline2d([(0, 0, 0, 0, 1.0), (10, 0), (20, 10)], format="xyseb",
                         dxfattribs={"layer": "LINIEN", "default_start_width": 0.5, "default_end_width": 1.5})
    space.add_polyline2d([(0, 0), (10, 0), (10, 10, 0, 0, -0.5)], format="xyseb", close=True,
                         dxfattribs={"layer": "LINIEN", "default_start_width": 2.0})
    space.add_polyline3d([(0, 0, 1), (5, 5, 2), (10, 0, 3)], dxfattribs={"layer": "LINIEN"})
    mesh = space.add_polymesh(size=(3, 2), dxfattribs={"layer": "NETZ"})
    for row in range(3):
        for column in range(2):
            mesh.set_mesh_vertex((row, column), (10 * row, 10 * column, row))
    faces = space.add_polyface(dxfattribs={"layer": "NETZ"})
    faces.append_faces([[(0, 0, 0), (10, 0, 0), (10, 10, 0)], [(0, 0, 0), (10, 10, 0), (0, 10, 0)]])
    doc.saveas(path)


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: ezdxf_drawings.py OUTDIR")
    folder = pathlib.Path(sys.argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    for write in (entities, tables, blocks, texts, inserts, polylines):
        write(folder / f"{write.__name__}.dxf")
    return 0


if __name__ == "__main__":
    sys.exit(main())
