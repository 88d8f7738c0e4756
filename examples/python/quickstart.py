"""From a description to a map in a few lines: a square plate with a hot
side, solved by pot_const's own stages, evaluated on a grid and drawn.

    python3 quickstart.py          # writes quickstart.png in the current folder
"""
import warnings

import numpy as np

import bem2d


# The description as a dict: the structure of a bem_prepare TOML file.
plate = {
    "program": "pot_const",
    "title": "Square plate, one side at 100, the opposite at 0, insulated between",
    "boundary": [{"piece": [
        {"type": "line", "from": [0, 0], "to": [2, 0], "elements": 10, "q": 0},
        {"type": "line", "from": [2, 0], "to": [2, 2], "elements": 10, "u": 0},
        {"type": "line", "from": [2, 2], "to": [0, 2], "elements": 10, "q": 0},
        {"type": "line", "from": [0, 2], "to": [0, 0], "elements": 10, "u": 100},
    ]}],
    "interior": {"points": [[1, 1], [0.5, 1.5]]},
}

problem = bem2d.prepare(plate)
with warnings.catch_warnings():
    warnings.simplefilter("error", bem2d.ProblemWarning)  # a well-posed problem draws none
    solution = problem.solve()

print(solution.report.splitlines()[0])
print("interior values (u, qx, qy):")
print(solution.interior_values)

# The exact solution is u = 100 (1 - x/2); the field is accurate up to the boundary.
x, y = np.meshgrid(np.linspace(0, 2, 5), [1.0])
print("u along y = 1:", solution.field(x, y).u.ravel())

try:
    import matplotlib

    matplotlib.use("Agg")
    ax = solution.plot("u")
    ax.figure.savefig("quickstart.png", dpi=100)
    print("wrote", "quickstart.png")
except ImportError:
    print("(matplotlib is not installed: no picture)")
