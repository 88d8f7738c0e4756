"""The module's speed against the programs and bem_field, as whole
processes (run by farm-bench, paired):

    python3 solve_and_field.py solves  N PROGRAM INPUT     N solves in one process
    python3 solve_and_field.py runs    N PROGRAM INPUT     N runs of the program's executable
    python3 solve_and_field.py field   NX PROGRAM INPUT    field() on an NX x NX grid
The figures and the commands are in python/README.md.
"""
import os
import pathlib
import subprocess
import sys
import tempfile

import numpy as np

import bem2d

what, count, program, path = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4]
problem = bem2d.read(path, program)
if what == "solves":
    for _ in range(count):
        problem.solve(quiet=True)
elif what == "runs":
    exe = pathlib.Path(os.environ.get("BEM_BIN_DIR", "build/release/bin")) / program
    with tempfile.TemporaryDirectory() as d:
        for _ in range(count):
            subprocess.run([str(exe), "-q", path, os.path.join(d, "out.txt")], check=True)
elif what == "field":
    xs, ys = problem.points[:, 0], problem.points[:, 1]
    gx, gy = np.meshgrid(np.linspace(xs.min(), xs.max(), count), np.linspace(ys.min(), ys.max(), count))
    problem.solve(quiet=True).field(gx, gy)
else:
    sys.exit(f"unknown measure {what!r}: solves, runs or field")
