#!/usr/bin/python3
"""Writes polylines with ezdxf's streaming R12 writer, as a yardstick for the DXF export.

    ezdxf_r12writer.py N_POLYLINES N_VERTICES OUT.dxf

The vertices are shared out as evenly as they go: every polyline has
N_VERTICES // N_POLYLINES of them, and the first N_VERTICES % N_POLYLINES
one more. Their points are built before the clock starts: a zigzag whose
every other vertex carries a bulge (a half arc to the next), so that the
file holds what an export of lines and arcs holds. The clock covers the
writer alone, from opening the file to closing it, not the start of Python
or the import of ezdxf. Prints the seconds and the bytes written, on one
line.
"""

import os
import sys
import time

from ezdxf.addons import r12writer


def main():
    if len(sys.argv) != 4:
        sys.exit("usage: ezdxf_r12writer.py N_POLYLINES N_VERTICES OUT.dxf")
    polylines, vertices, target = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
    each, longer = divmod(vertices, polylines) if polylines else (0, 0)
    points = [(i * 2.5, 10.0 * (i % 2), 1.0 if i % 2 else 0.0) for i in range(each + 1)]
    shorter = points[:each]
    start = time.perf_counter()
    with r12writer(target) as dxf:
        for n in range(polylines):
            dxf.add_polyline_2d(points if n < longer else shorter, format="xyb", layer=f"E{n % 300 + 1:03d}",
                                color=n % 7 + 1)
    seconds = time.perf_counter() - start
    print(f"{seconds:.6f} {os.path.getsize(target)}")


if __name__ == "__main__":
    main()
