"""bem2d: two-dimensional boundary element problems as Python objects.

The suite's programs (pot_const, pot_multi, pot_linear, elastic2d), its
description reader (bem_prepare) and its field evaluation (bem_field) as
functions of Python and numpy::

    import bem2d
    problem = bem2d.prepare("plate_hole.toml")      # or TOML text, or a dict
    solution = problem.solve()                      # the program's own stages
    print(solution.report)                          # the program's report, byte for byte
    f = solution.field(x, y)                        # numpy arrays of any shape
    f.u, f.qx, f.qy, f.inside                       # (ux, uy, sxx, sxy, syy, von_mises for elastic2d)

A refused input raises InputError (with .file, .line and the programs'
message); a singular system raises SingularSystemError; the diagnosis of a
problem that is solved anyway arrives as warnings of the category
ProblemWarning, which the warnings module filters as usual.
"""

import os
import warnings

import numpy as np

from . import _bem2d_core as _core
from ._toml import dumps as _toml_text

__version__ = _core.version
__all__ = [
    "PROGRAMS",
    "InputError",
    "SingularSystemError",
    "ProblemWarning",
    "Problem",
    "Solution",
    "Field",
    "prepare",
    "read",
]

#: The four programs, by the names their input files are read for.
PROGRAMS = ("pot_const", "pot_multi", "pot_linear", "elastic2d")


class InputError(ValueError):
    """An input file or a description was refused.

    Attributes: ``file`` (the file or description the message is about),
    ``line`` (its line, or None for the file as a whole), ``program`` (the
    program or tool whose check refused it) and ``message`` (the refusal in
    the programs' words). ``str()`` gives the line the program would print.
    """

    def __init__(self, message, file=None, line=None, program=None):
        self.message = message
        self.file = file
        self.line = line if line else None
        self.program = program
        where = file if file is not None else ""
        if self.line:
            where = f"{where}:{self.line}"
        head = f"{program}: " if program else ""
        super().__init__(f"{head}{where}: {message}" if where else f"{head}{message}")


class SingularSystemError(ArithmeticError):
    """The system of equations was singular.

    ``report`` holds the report the program wrote all the same, from the
    values the unfinished elimination left (not to be used), ``status`` the
    program's exit status (2).
    """

    def __init__(self, message, report=None, status=2):
        self.report = report
        self.status = status
        super().__init__(message)


class ProblemWarning(UserWarning):
    """A finding of the diagnosis (or a note) about a problem that is solved anyway."""


def _warn(messages, stacklevel):
    for kind, program, file, _line, text in messages:
        if kind == "warning":
            warnings.warn(ProblemWarning(f"{program}: {file}: warning: {text}"), stacklevel=stacklevel)
        elif kind == "note":
            warnings.warn(ProblemWarning(f"{program}: {file}: note: {text}"), stacklevel=stacklevel)


def _first_refusal(messages):
    for kind, program, file, line, text in messages:
        if kind == "refusal":
            return InputError(text, file=file, line=line, program=program)
    return None


def _decode(data):
    # Reports are bytes (a title may hold any); surrogateescape gives them back unchanged.
    return data.decode("utf-8", "surrogateescape")


class Problem:
    """One problem of one of the four programs: its input file and its arrays.

    Made by :func:`prepare` or :func:`read`. Attributes:

    - ``program``: ``"pot_const"``, ``"pot_multi"``, ``"pot_linear"`` or ``"elastic2d"``;
    - ``input_text``: the text of the program's input file (``input_bytes``: as bytes);
    - ``name``: the name messages give the problem (a file name, or ``"<description>"``);
    - ``points``: (N, 2) array, the first end of each element;
    - ``elements``: (N, 2) array of indices into ``points``: each element's two ends;
    - ``nodes``: (N, 2) the nodes, as the program places them (mid-points of
      constant elements, the points themselves for pot_linear);
    - ``boundary``: (N,) the boundary (0-based) each element belongs to;
    - ``codes``, ``values``: the conditions as the input file gives them: one a
      node (pot_const, pot_multi), one an element end (pot_linear: (N, 2)), or
      one a direction of a node (elastic2d: (N, 2), x then y); code 0 prescribes
      the potential (or displacement), another code the flux (or traction);
    - ``interior``: (L, 2) the interior points;
    - ``shear_modulus``, ``poisson_ratio``: elastic2d only.
    """

    def __init__(self, program, input_text, name="<input>", limits=True):
        if program not in PROGRAMS:
            raise ValueError(f"unknown program {program!r}: one of {', '.join(PROGRAMS)}")
        self.program = program
        if isinstance(input_text, str):
            input_text = input_text.encode("utf-8", "surrogateescape")
        self.input_bytes = bytes(input_text)
        self.input_text = _decode(self.input_bytes)
        self.name = name
        self.limits = limits
        if limits:
            a = _core.read_arrays(program, self.input_bytes, name)
        else:
            if not _core.have_double_engine:
                raise ValueError("limits=False needs bem_solve's engine, which this build lacks (LAPACK)")
            a = _core.read_arrays_unlimited(program, self.input_bytes)
        if a["refused"]:
            raise InputError(a["message"], file=name, line=a["line"], program=program)
        n = len(a["x"])
        self.points = np.column_stack([a["x"], a["y"]]).reshape(n, 2)
        self.elements = np.column_stack([np.arange(n, dtype=np.int32), a["second"]]).reshape(n, 2)
        self.boundary = a["boundary"]
        self.num_boundaries = a["num_boundaries"]
        if program in ("pot_linear", "elastic2d"):
            self.codes = a["codes"].reshape(n, 2)
            self.values = a["values"].reshape(n, 2)
        else:
            self.codes = a["codes"]
            self.values = a["values"]
        self.interior = np.column_stack([a["interior_x"], a["interior_y"]]).reshape(-1, 2)
        self.nodes = np.column_stack([a["node_x"], a["node_y"]]).reshape(n, 2)
        if program == "elastic2d":
            self.shear_modulus = a["shear_modulus"]
            self.poisson_ratio = a["poisson_ratio"]

    def __repr__(self):
        return (f"<bem2d.Problem {self.program} {self.name!r}: {len(self.points)} elements, "
                f"{self.num_boundaries} boundaries, {len(self.interior)} interior points>")

    def write(self, path):
        """Writes the input file to ``path`` (refusing to replace the file the problem was read from)."""
        if self.name and os.path.exists(self.name) and os.path.exists(path) and os.path.samefile(self.name, path):
            raise ValueError(f"{path} is the file the problem was read from")
        with open(path, "wb") as f:
            f.write(self.input_bytes)

    def solve(self, engine="program", quiet=False, plane_stress=None):
        """Solves the problem and returns a :class:`Solution`.

        ``engine="program"`` runs the program's own stages: the same numbers,
        to the last bit, as the program, and ``solution.report`` is the
        program's output file byte for byte. ``quiet=True`` drops the
        warnings, as the programs' ``-q`` does.

        ``engine="double"`` runs bem_solve's engine instead: the same elements
        in double precision with every integral accurate, solved by LAPACK,
        and without the programs' capacities (a problem made with
        ``limits=False`` needs it); ``solution.report`` is then bem_solve's
        report.

        ``plane_stress`` (elastic2d): True for a thin plate, whose field then
        takes sigma_z = 0 in the von Mises and Tresca stresses; None (the
        default) takes it from the input's title, which bem_prepare marks
        ``[plane stress]`` for a description with ``plane = "stress"``. The
        input file must hold the equivalent plane-strain problem (Poisson's
        ratio nu / (1 + nu)), as such a prepared file does.

        Raises InputError when the program refuses the input, and
        SingularSystemError when its system of equations is singular.
        """
        if engine == "double":
            return self._solve_double(plane_stress)
        if engine != "program":
            raise ValueError(f"unknown engine {engine!r}: \"program\" or \"double\"")
        if not self.limits:
            raise ValueError("a problem read without the programs' limits is solved with engine=\"double\"")
        r = _core.run_program(self.program, self.input_bytes, self.name, quiet)
        if r["status"] == 1:
            raise _first_refusal(r["messages"]) or InputError("refused", file=self.name, program=self.program)
        if not quiet:
            _warn(r["messages"], stacklevel=3)
        report = r["report"]
        if r["status"] == 2:
            raise SingularSystemError(f"{self.program}: {self.name}: the system of equations is singular",
                                      report=_decode(report) if report is not None else None)
        return Solution(self, report, plane_stress)

    def _solve_double(self, plane_stress):
        if not _core.have_double_engine:
            raise ValueError("engine=\"double\" needs bem_solve's engine, which this build lacks (LAPACK)")
        flag = -1 if plane_stress is None else int(bool(plane_stress))
        r = _core.solve_double(self.program, self.input_bytes, flag)
        if r["status"] == 1:
            raise InputError(r["message"], file=self.name, line=r["line"], program="bem_solve")
        if r["status"] == 2:
            raise SingularSystemError(f"bem_solve: {self.name}: {r['message']}")
        s = Solution(self, r["report"], plane_stress)
        s.engine = "double"
        s._boundary = r["boundary"]
        s._arrays = _core.boundary_arrays(r["boundary"])
        return s


class Field:
    """The field at a set of points: one array a quantity, all of the points' shape.

    ``inside`` is True where the point lies in the region or on its boundary;
    elsewhere every value is NaN. The quantities are ``u, qx, qy`` for the
    potential programs; for elastic2d ``ux, uy, sxx, sxy, syy, von_mises``
    and the measures read off a stress map: ``s1 >= s2`` (the principal
    stresses), ``angle`` (of s1 from the x axis, degrees), ``max_shear``
    ((s1 - s2) / 2), ``tresca`` and ``s_tangent`` (the normal stress along
    the tangent of the nearest element: the hoop stress at a hole). von
    Mises and Tresca take sigma_z = nu (sx + sy), plane strain, unless
    ``plane_stress`` is True (sigma_z = 0). ``quantities`` lists them;
    ``on_boundary`` marks the points on the boundary.
    """

    def __init__(self, names, kind, values, shape, plane_stress=False):
        self.quantities = tuple(names)
        self.plane_stress = plane_stress
        self.inside = (kind != 0).reshape(shape)
        self.on_boundary = (kind == 2).reshape(shape)
        for i, name in enumerate(names):
            setattr(self, name, np.ascontiguousarray(values[:, i]).reshape(shape))

    def __getitem__(self, name):
        if name not in self.quantities and name not in ("inside", "on_boundary"):
            raise KeyError(name)
        return getattr(self, name)

    def __repr__(self):
        return f"<bem2d.Field {', '.join(self.quantities)}; shape {self.inside.shape}>"


class Solution:
    """The solution of a :class:`Problem`.

    - ``report``: the program's report (``report_bytes``: the same as bytes);
    - ``nodes``: (N, 2) node coordinates (mid-points for constant elements,
      element first ends for pot_linear);
    - potential programs: ``u`` (N,), and ``q`` (N,) for constant elements or
      (N, 2) for pot_linear (the flux at each element's first and second end,
      the double nodes at the corners);
    - elastic2d: ``displacement`` (N, 2) and ``traction`` (N, 2);
    - ``interior``: (L, 2) the interior points, ``interior_values`` (L, 3) u, qx,
      qy or (L, 5) ux, uy, sxx, sxy, syy, as the program's interior stage gave them.
    """

    def __init__(self, problem, report_bytes, plane_stress=None):
        self.problem = problem
        self.engine = "program"
        self._plane_stress = plane_stress
        self.program = problem.program
        self.report_bytes = report_bytes
        self.report = _decode(report_bytes)
        self._boundary = None
        self._arrays = None

    def __repr__(self):
        return f"<bem2d.Solution of {self.problem!r}>"

    def _solved(self):
        if self._boundary is None:
            flag = -1 if self._plane_stress is None else int(bool(self._plane_stress))
            status, boundary, messages = _core.solve_boundary(self.program, self.problem.input_bytes,
                                                              self.problem.name, flag)
            if status != 0:
                raise _first_refusal(messages) or SingularSystemError("the system of equations is singular")
            self._boundary = boundary
            self._arrays = _core.boundary_arrays(boundary)
        return self._boundary

    def _array(self, name):
        self._solved()
        return self._arrays[name]

    @property
    def plane_stress(self):
        """elastic2d: whether sigma_z = 0 (a plate in plane stress) in von Mises and Tresca."""
        return bool(self._array("plane_stress")) if self.program == "elastic2d" else False

    @property
    def nodes(self):
        self._solved()
        a = self._arrays
        if self.program == "pot_linear":
            return np.column_stack([a["x1"], a["y1"]])
        return np.column_stack([(a["x1"] + a["x2"]) / 2, (a["y1"] + a["y2"]) / 2])

    @property
    def u(self):
        if self.program == "elastic2d":
            raise AttributeError("elastic2d has displacements and tractions, not u")
        return self._array("u_first").copy()

    @property
    def q(self):
        if self.program == "elastic2d":
            raise AttributeError("elastic2d has displacements and tractions, not q")
        if self.program == "pot_linear":
            return np.column_stack([self._array("q_first"), self._array("q_second")])
        return self._array("q_first").copy()

    @property
    def displacement(self):
        if self.program != "elastic2d":
            raise AttributeError(f"{self.program} has u and q, not displacements")
        return np.column_stack([self._array("ux"), self._array("uy")])

    @property
    def traction(self):
        if self.program != "elastic2d":
            raise AttributeError(f"{self.program} has u and q, not tractions")
        return np.column_stack([self._array("tx"), self._array("ty")])

    @property
    def interior(self):
        return np.column_stack([self._array("interior_x"), self._array("interior_y")]).reshape(-1, 2)

    @property
    def interior_values(self):
        return self._array("interior_values").copy()

    def totals(self):
        """The net flux out of the region (potential programs), or the resultant
        force and its moment about the origin (elastic2d), of each boundary and
        then of all: a list of dicts, as ``bem_field --totals`` prints them."""
        return _core.totals(self._solved())

    def field(self, x, y, threads=0):
        """The field at the points (x, y): arrays (or numbers) of any one shape.

        Evaluated by bem_field's kernels, accurately up to the boundary, on
        ``threads`` threads (0: all cores), without holding the interpreter
        lock. Returns a :class:`Field` whose arrays have the points' shape.
        """
        x = np.asarray(x, dtype=float)
        y = np.asarray(y, dtype=float)
        x, y = np.broadcast_arrays(x, y)
        shape = x.shape
        names, kind, values = _core.field(self._solved(), np.ravel(x), np.ravel(y), int(threads))
        return Field(names, kind, values, shape, self.plane_stress)

    def plot(self, quantity=None, ax=None, grid=150, levels=12, cmap="viridis"):
        """Draws the map of ``quantity`` (default ``u``, or ``von_mises``) with
        matplotlib: filled contours over the region, the boundary, a colour bar.
        Returns the axes. Needs matplotlib (Debian's python3-matplotlib)."""
        try:
            import matplotlib.pyplot as plt
        except ImportError as e:
            raise ImportError("Solution.plot needs matplotlib: install Debian's python3-matplotlib") from e
        if quantity is None:
            quantity = "von_mises" if self.program == "elastic2d" else "u"
        self._solved()
        a = self._arrays
        xs = np.concatenate([a["x1"], a["x2"]])
        ys = np.concatenate([a["y1"], a["y2"]])
        span = max(xs.max() - xs.min(), ys.max() - ys.min())
        pad = span if a["exterior"] else 0.02 * span
        gx, gy = np.meshgrid(np.linspace(xs.min() - pad, xs.max() + pad, grid),
                             np.linspace(ys.min() - pad, ys.max() + pad, grid))
        f = self.field(gx, gy)
        if quantity not in f.quantities:
            raise ValueError(f"unknown quantity {quantity!r}: one of {', '.join(f.quantities)}")
        values = np.where(f.inside, f[quantity], np.nan)
        if ax is None:
            _, ax = plt.subplots()
        filled = ax.contourf(gx, gy, values, levels=levels, cmap=cmap)
        for x1, y1, x2, y2 in zip(a["x1"], a["y1"], a["x2"], a["y2"]):
            ax.plot([x1, x2], [y1, y2], color="black", linewidth=1)
        ax.set_aspect("equal")
        ax.set_title(f"{self.program}: {quantity}")
        ax.figure.colorbar(filled, ax=ax, label=quantity)
        return ax


def _description_text(description):
    """(text, name, folder) of a description given as a file name, TOML text or dict."""
    if isinstance(description, dict):
        return _toml_text(description), "<description>", os.getcwd()
    if isinstance(description, os.PathLike):
        description = os.fspath(description)
    if not isinstance(description, str):
        raise TypeError("a description is a file name, TOML text or a dict")
    if "\n" not in description and "=" not in description:
        if os.path.isdir(description):
            raise InputError("is a directory, not a description", file=description, program="bem_prepare")
        try:
            with open(description, "rb") as f:
                text = f.read()
        except OSError as e:
            raise InputError(f"cannot open the description: {e.strerror}", file=description,
                             program="bem_prepare") from None
        return text, description, os.path.dirname(description)
    return description, "<description>", os.getcwd()


def prepare(description, limits=True):
    """A :class:`Problem` from a bem_prepare description: a file name, TOML
    text, or a dict of the same structure (tables as dicts, arrays of tables
    as lists of dicts). The same checks and the same input file as
    ``bem_prepare``; its notes arrive as ProblemWarning. Raises InputError
    with the line of the description that is refused. ``limits=False``
    lifts the programs' capacities (any number of elements, boundaries and
    interior points), for ``solve(engine="double")``."""
    text, name, folder = _description_text(description)
    r = _core.prepare(text, name, folder, bool(limits))
    _warn(r["messages"], stacklevel=2)
    for line, note in r["notes"]:
        warnings.warn(ProblemWarning(f"bem_prepare: {name}:{line}: note: {note}"), stacklevel=2)
    if r["refused"]:
        raise InputError(r["message"], file=name, line=r["line"], program="bem_prepare")
    return Problem(r["program"], r["input_text"], name, limits=limits)


def read(path, program, limits=True):
    """A :class:`Problem` from an input file of ``program`` (one of PROGRAMS),
    read by that program's own reading. Raises InputError as the program
    refuses the file, with its line. ``limits=False`` reads it as bem_solve
    does, without the programs' capacities."""
    if program not in PROGRAMS:
        raise ValueError(f"unknown program {program!r}: one of {', '.join(PROGRAMS)}")
    path = os.fspath(path)
    try:
        with open(path, "rb") as f:
            text = f.read()
    except OSError as e:
        raise InputError(f"cannot open the input file \"{path}\": {e.strerror}", program=program) from None
    return Problem(program, text, path, limits=limits)
