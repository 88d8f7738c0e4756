"""The stress concentration at a hole: sigma_x of the quarter plate of
examples/prepare/plate_hole.toml above the hole, against the distance from
it, evaluated by bem_field's kernels on the line x = 0.2 (x = 0 is the
plate's symmetry boundary; nearer to it than about half an element the
jumps of the constant elements' values at their ends show), against the closed form for a hole of radius
a = 1 in an infinite plate under a remote tension S = 100 along x (Kirsch),
whose sigma_x at x = 0 is

    sigma_x(0, y) = S (1 + a^2 / (2 y^2) + 3 a^4 / (2 y^4)),

3 S at the hole's edge. The plate is 10 x 10, so its finite width raises
the values a little above the infinite plate's; 14 constant elements on the
quarter hole leave the values near the hole a few per cent off.

    python3 stress_concentration.py       # writes stress_concentration.png in the current folder
"""
import pathlib
import warnings

import numpy as np

import bem2d

here = pathlib.Path(__file__).resolve().parent
description = here.parent / "prepare" / "plate_hole.toml"

with warnings.catch_warnings():
    warnings.simplefilter("ignore", bem2d.ProblemWarning)
    solution = bem2d.prepare(str(description)).solve()



def kirsch_sxx(x, y, s=100.0, a=1.0):
    """sigma_x of the infinite plate with a hole of radius a, tension s along x."""
    r2 = x * x + y * y
    c2, s2 = (x * x - y * y) / r2, 2 * x * y / r2  # cos 2 theta, sin 2 theta
    k2, k4 = a * a / r2, a**4 / (r2 * r2)
    srr = s / 2 * (1 - k2) + s / 2 * (1 - 4 * k2 + 3 * k4) * c2
    stt = s / 2 * (1 + k2) - s / 2 * (1 + 3 * k4) * c2
    srt = -s / 2 * (1 + 2 * k2 - 3 * k4) * s2
    cos2, sin2, sincos = x * x / r2, y * y / r2, x * y / r2
    return srr * cos2 + stt * sin2 - 2 * srt * sincos


x0 = 0.2
y = np.linspace(np.sqrt(1 - x0 * x0) + 1e-3, 5.0, 200)
sxx = solution.field(np.full_like(y, x0), y).sxx
kirsch = kirsch_sxx(x0, y)
for target in (1.0, 1.1, 1.5, 2.0, 3.0):
    i = np.argmin(abs(y - target))
    print(f"y = {y[i]:5.3f}: sigma_x {sxx[i]:8.2f}, infinite plate {kirsch[i]:8.2f}")

try:
    import matplotlib

    matplotlib.use("Agg")
    import matplotlib.pyplot as plt

    fig, ax = plt.subplots(figsize=(6, 4))
    ax.plot(y, sxx, label="bem2d (elastic2d, 44 elements)")
    ax.plot(y, kirsch, "--", label="infinite plate (Kirsch)")
    ax.set_xlabel("y along x = 0.2 (the hole's edge at y = 0.98)")
    ax.set_ylabel("sigma_x")
    ax.legend()
    ax.grid(True)
    fig.tight_layout()
    fig.savefig("stress_concentration.png", dpi=100)
    print("wrote", "stress_concentration.png")
except ImportError:
    print("(matplotlib is not installed: no picture)")
