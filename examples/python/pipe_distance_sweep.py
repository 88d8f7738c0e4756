"""A parameter sweep: the heat that flows between a hot and a cold pipe in
an insulated square block, as the distance between the pipes changes.

200 problems are prepared and solved in one process (pot_multi's own
stages each time), and the heat flow, the net flux out of the hot pipe, is
drawn against the distance. As the pipes approach each other the flow
grows without bound, like 1 / ln of the gap.

    python3 pipe_distance_sweep.py       # writes pipe_distance_sweep.png in the current folder
"""
import sys

import numpy as np

import bem2d

count = int(sys.argv[1]) if len(sys.argv) > 1 else 200


def block(distance, radius=0.2):
    """The block [-2, 2] x [-1, 1] with pipes at (-d/2, 0), held at 100, and (d/2, 0), at 0."""
    return {
        "program": "pot_multi",
        "title": f"Two pipes {distance:.4f} apart",
        "boundary": [
            {"piece": [{"type": "polygon", "corners": [[-2, -1], [2, -1], [2, 1], [-2, 1]],
                        "element_length": 0.25, "q": 0}]},
            {"piece": [{"type": "circle", "centre": [-distance / 2, 0], "radius": radius,
                        "elements": 12, "u": 100}]},
            {"piece": [{"type": "circle", "centre": [distance / 2, 0], "radius": radius,
                        "elements": 12, "u": 0}]},
        ],
    }


distances = np.linspace(0.6, 3.2, count)
flow = np.empty(count)
for i, d in enumerate(distances):
    totals = bem2d.prepare(block(d)).solve(quiet=True).totals()
    # q = du/dn along the normal out of the region, which on a pipe points
    # into the pipe, where u is higher: the heat the hot pipe gives off is
    # its net flux.
    flow[i] = totals[1]["flux"]

print(f"{count} solves; heat flow from {flow[0]:.2f} at d = {distances[0]:.2f} "
      f"to {flow[-1]:.2f} at d = {distances[-1]:.2f}")

try:
    import matplotlib

    matplotlib.use("Agg")
    import matplotlib.pyplot as plt

    fig, ax = plt.subplots(figsize=(6, 4))
    ax.plot(distances, flow)
    ax.set_xlabel("distance between the pipe centres")
    ax.set_ylabel("heat flow from the hot pipe")
    ax.set_title("Two pipes in an insulated block (pot_multi)")
    ax.grid(True)
    fig.tight_layout()
    fig.savefig("pipe_distance_sweep.png", dpi=100)
    print("wrote", "pipe_distance_sweep.png")
except ImportError:
    print("(matplotlib is not installed: no picture)")
