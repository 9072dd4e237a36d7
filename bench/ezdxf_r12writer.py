#!/usr/bin/python3
"""Writes polylines with ezdxf's streaming R12 writer, as a yardstick for the DXF export.

    ezdxf_r12writer.py N_POLYLINES VERTICES_PER_POLYLINE OUT.dxf

Every polyline has the same vertices, built before the clock starts: a
zigzag whose every other vertex carries a bulge (a half arc to the next), so
that the file holds what an export of lines and arcs holds. Prints the
seconds the writer took (wall clock, file closed) and the megabytes
(10^6 bytes) written, on one line.
"""

import os
import sys
import time

from ezdxf.addons import r12writer


def main():
    if len(sys.argv) != 4:
        sys.exit("usage: ezdxf_r12writer.py N_POLYLINES VERTICES_PER_POLYLINE OUT.dxf")
    polylines, vertices, target = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
    points = [(i * 2.5, 10.0 * (i % 2), 1.0 if i % 2 else 0.0) for i in range(vertices)]
    start = time.perf_counter()
    with r12writer(target) as dxf:
        for n in range(polylines):
            dxf.add_polyline_2d(points, format="xyb", layer=f"E{n % 300 + 1:03d}", color=n % 7 + 1)
    seconds = time.perf_counter() - start
    megabytes = os.path.getsize(target) / 1e6
    print(f"ezdxf r12writer: {polylines} polylines x {vertices} vertices: "
          f"{seconds:.3f} s, {megabytes:.3f} MB, {megabytes / seconds:.1f} MB/s, "
          f"{polylines * vertices / seconds:.0f} vertices/s")


if __name__ == "__main__":
    main()
