# Type stubs of the bem2d package, for editors and type checkers.
import os
from typing import Any, Literal, Sequence

import numpy as np
import numpy.typing as npt

__version__: str
PROGRAMS: tuple[str, str, str, str]
ProgramName = Literal["pot_const", "pot_multi", "pot_linear", "elastic2d"]

class InputError(ValueError):
    message: str
    file: str | None
    line: int | None
    program: str | None
    def __init__(self, message: str, file: str | None = ..., line: int | None = ..., program: str | None = ...) -> None: ...

class SingularSystemError(ArithmeticError):
    report: str | None
    status: int
    def __init__(self, message: str, report: str | None = ..., status: int = ...) -> None: ...

class ProblemWarning(UserWarning): ...

class Problem:
    program: ProgramName
    input_text: str
    input_bytes: bytes
    name: str
    points: npt.NDArray[np.float64]
    elements: npt.NDArray[np.int32]
    nodes: npt.NDArray[np.float64]
    boundary: npt.NDArray[np.int32]
    num_boundaries: int
    codes: npt.NDArray[np.int32]
    values: npt.NDArray[np.float64]
    interior: npt.NDArray[np.float64]
    shear_modulus: float
    poisson_ratio: float
    limits: bool
    def __init__(self, program: ProgramName, input_text: str | bytes, name: str = ..., limits: bool = ...) -> None: ...
    def write(self, path: str | os.PathLike[str]) -> None: ...
    def solve(self, engine: Literal["program", "double"] = ..., quiet: bool = ...,
              plane_stress: bool | None = ...) -> Solution: ...

class Field:
    quantities: tuple[str, ...]
    inside: npt.NDArray[np.bool_]
    on_boundary: npt.NDArray[np.bool_]
    u: npt.NDArray[np.float64]
    qx: npt.NDArray[np.float64]
    qy: npt.NDArray[np.float64]
    ux: npt.NDArray[np.float64]
    uy: npt.NDArray[np.float64]
    sxx: npt.NDArray[np.float64]
    sxy: npt.NDArray[np.float64]
    syy: npt.NDArray[np.float64]
    von_mises: npt.NDArray[np.float64]
    s1: npt.NDArray[np.float64]
    s2: npt.NDArray[np.float64]
    angle: npt.NDArray[np.float64]
    max_shear: npt.NDArray[np.float64]
    tresca: npt.NDArray[np.float64]
    s_tangent: npt.NDArray[np.float64]
    plane_stress: bool
    def __getitem__(self, name: str) -> npt.NDArray[Any]: ...

class Solution:
    problem: Problem
    program: ProgramName
    report: str
    report_bytes: bytes
    engine: Literal["program", "double"]
    @property
    def plane_stress(self) -> bool: ...
    @property
    def nodes(self) -> npt.NDArray[np.float64]: ...
    @property
    def u(self) -> npt.NDArray[np.float64]: ...
    @property
    def q(self) -> npt.NDArray[np.float64]: ...
    @property
    def displacement(self) -> npt.NDArray[np.float64]: ...
    @property
    def traction(self) -> npt.NDArray[np.float64]: ...
    @property
    def interior(self) -> npt.NDArray[np.float64]: ...
    @property
    def interior_values(self) -> npt.NDArray[np.float64]: ...
    def totals(self) -> list[dict[str, float]]: ...
    def field(self, x: npt.ArrayLike, y: npt.ArrayLike, threads: int = ...) -> Field: ...
    def plot(self, quantity: str | None = ..., ax: Any = ..., grid: int = ..., levels: int = ...,
             cmap: str = ...) -> Any: ...

def prepare(description: str | os.PathLike[str] | dict[str, Any], limits: bool = ...) -> Problem: ...
def read(path: str | os.PathLike[str], program: ProgramName, limits: bool = ...) -> Problem: ...
