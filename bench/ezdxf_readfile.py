#!/usr/bin/python3
"""Loads a DXF file with ezdxf's readfile, as a yardstick for the DXF import.

    ezdxf_readfile.py FILE.dxf

The clock covers readfile alone, not the start of Python or the import of
ezdxf. Prints the seconds and the number of model space entities, on one
line.
"""

import sys
import time

import ezdxf


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: ezdxf_readfile.py FILE.dxf")
    start = time.perf_counter()
    doc = ezdxf.readfile(sys.argv[1])
    seconds = time.perf_counter() - start
    print(f"{seconds:.6f} {len(doc.modelspace())}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
