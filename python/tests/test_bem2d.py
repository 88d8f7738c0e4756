"""The bem2d module against the programs and tools it wraps.

Run by CTest with the package of the build tree on PYTHONPATH and the
build's programs in BEM_BIN_DIR.
"""

import gc
import math
import os
import pathlib
import subprocess
import warnings

import numpy as np
import pytest

import bem2d

SOURCE = pathlib.Path(os.environ.get("BEM_SOURCE_DIR", pathlib.Path(__file__).resolve().parents[2]))
BIN = pathlib.Path(os.environ["BEM_BIN_DIR"])
TIMEOUT = 120


def run(args, **kw):
    return subprocess.run([str(a) for a in args], capture_output=True, timeout=TIMEOUT, **kw)


def program_report(program, input_bytes, tmp_path):
    """The report and exit status of the program itself on the input."""
    (tmp_path / "in.dat").write_bytes(input_bytes)
    r = run([BIN / program, "in.dat", "out.txt"], cwd=tmp_path)
    out = tmp_path / "out.txt"
    return r.returncode, out.read_bytes() if out.exists() else None


def program_of_sample(name):
    return next(p for p in bem2d.PROGRAMS if name.startswith(p + "_"))


# Every example input file (examples/PROGRAM/) and every conformance sample.
CASES = [(program, f) for program in bem2d.PROGRAMS for f in sorted((SOURCE / "examples" / program).glob("*"))
         if f.suffix in (".dat", ".inp")]
CASES += [(program_of_sample(f.name), f) for f in sorted((SOURCE / "tests" / "conformance").glob("*.inp"))]


@pytest.mark.parametrize("program,path", CASES, ids=[f"{p}-{f.name}" for p, f in CASES])
def test_solve_is_the_program_to_the_byte(program, path, tmp_path):
    problem = bem2d.read(path, program)
    status, expected = program_report(program, path.read_bytes(), tmp_path)
    with warnings.catch_warnings():
        warnings.simplefilter("ignore", bem2d.ProblemWarning)
        if status == 2:
            with pytest.raises(bem2d.SingularSystemError) as e:
                problem.solve()
            got = e.value.report.encode("utf-8", "surrogateescape")
        else:
            assert status == 0
            got = problem.solve().report_bytes
    assert got == expected
    if path.parent.name == "conformance":
        assert got == path.with_suffix(".out").read_bytes()


DESCRIPTIONS = sorted((SOURCE / "examples" / "prepare").glob("*.toml"))


@pytest.mark.parametrize("path", DESCRIPTIONS, ids=[d.name for d in DESCRIPTIONS])
def test_prepare_is_bem_prepare_and_solve_the_program(path, tmp_path):
    r = run([BIN / "bem_prepare", path, "-o", tmp_path / "in.dat"])
    if r.returncode != 0 and b"gmsh" in r.stderr:
        pytest.skip("this build reads no gmsh files")
    assert r.returncode == 0, r.stderr
    with warnings.catch_warnings():
        warnings.simplefilter("ignore", bem2d.ProblemWarning)
        problem = bem2d.prepare(str(path))
        assert problem.input_bytes == (tmp_path / "in.dat").read_bytes()
        status, expected = program_report(problem.program, problem.input_bytes, tmp_path)
        assert status == 0
        assert problem.solve().report_bytes == expected


SQUARE = {
    "program": "pot_const",
    "title": "Unit square, u = x",
    "boundary": [{"piece": [{"type": "polygon", "corners": [[0, 0], [1, 0], [1, 1], [0, 1]],
                             "elements": 4, "u": "x"}]}],
    "interior": {"points": [[0.5, 0.5], [0.25, 0.75]]},
}


def test_a_description_as_a_dict_as_text_and_as_a_file_is_one_problem(tmp_path):
    from bem2d import _toml

    text = _toml.dumps(SQUARE)
    (tmp_path / "square.toml").write_text(text)
    from_dict = bem2d.prepare(SQUARE)
    assert from_dict.input_bytes == bem2d.prepare(text).input_bytes
    assert from_dict.input_bytes == bem2d.prepare(str(tmp_path / "square.toml")).input_bytes
    r = run([BIN / "bem_prepare", tmp_path / "square.toml"])
    assert r.returncode == 0, r.stderr
    assert from_dict.input_bytes == r.stdout
    # The exact solution is u = x; 16 constant elements keep the interior
    # potentials within 1e-4 of it and the gradients within 5e-3.
    s = from_dict.solve()
    np.testing.assert_allclose(s.interior_values[:, 0], from_dict.interior[:, 0], atol=1e-4)
    np.testing.assert_allclose(s.interior_values[:, 1], 1.0, atol=5e-3)


def test_problem_arrays_are_those_of_the_input_file():
    p = bem2d.read(SOURCE / "tests/conformance/pot_multi_hole.inp", "pot_multi")
    text = p.input_text.split("\n")
    n, l, b = (int(t) for t in text[1].split()[:3])
    assert p.points.shape == (n, 2) and p.interior.shape == (l, 2) and p.num_boundaries == b
    # The nodes of constant elements are their mid-points, as the report lists them.
    ends = p.points[p.elements]
    np.testing.assert_allclose(p.nodes, ends.mean(axis=1), atol=1e-6)
    np.testing.assert_allclose(p.nodes, p.solve(quiet=True).nodes, atol=1e-6)
    # Each boundary closes on itself: following `elements` from an element
    # of a boundary comes back to it after as many steps as it has elements.
    for k in range(b):
        members = np.flatnonzero(p.boundary == k)
        j, steps = members[0], 0
        while True:
            j = p.elements[j, 1]
            steps += 1
            if j == members[0]:
                break
        assert steps == len(members)


FIELD_CASES = [
    ("pot_multi", "examples/pot_multi/annulus.dat", [], None),
    ("pot_linear", "examples/pot_linear/corner_mixed.dat", [], None),
    ("elastic2d", "examples/elastic2d/thick_tube.inp", ["--stress-measures"], None),
    ("elastic2d", "examples/elastic2d/thick_tube.inp", ["--stress-measures", "--plane-stress"], True),
]


@pytest.mark.parametrize("program,relative,options,plane_stress", FIELD_CASES,
                         ids=[f"{c[0]}{'-plane-stress' if c[3] else ''}" for c in FIELD_CASES])
def test_field_is_bem_field_at_the_same_points(program, relative, options, plane_stress, tmp_path):
    path = SOURCE / relative
    p = bem2d.read(path, program)
    xs, ys = p.points[:, 0], p.points[:, 1]
    rng = np.random.default_rng(7)
    x = rng.uniform(xs.min() - 0.1, xs.max() + 0.1, 60)
    y = rng.uniform(ys.min() - 0.1, ys.max() + 0.1, 60)
    pts = tmp_path / "points.txt"
    pts.write_text("".join(f"{a!r} {b!r}\n" for a, b in zip(x, y)))
    r = run([BIN / "bem_field", "-q", program, path, "--points", pts, "--csv", "-", *options])
    assert r.returncode == 0, r.stderr
    rows = r.stdout.decode().strip().split("\n")
    header = rows[0].split(",")
    with warnings.catch_warnings():
        warnings.simplefilter("ignore", bem2d.ProblemWarning)
        f = p.solve(plane_stress=plane_stress).field(x, y)
    # The CSV names von Mises and Tresca in plane stress so; the Field says it once.
    assert [h.replace("_plane_stress", "") for h in header[3:]] == list(f.quantities)
    assert f.plane_stress == bool(plane_stress)
    for i, row in enumerate(rows[1:]):
        cells = row.split(",")
        assert int(cells[2]) == int(f.inside[i])
        for name, cell in zip(f.quantities, cells[3:]):
            mine = f[name][i]
            if cell.lower() == "nan":
                assert math.isnan(mine)
            else:
                # The CSV prints 9 significant digits.
                assert float(cell) == float(f"{mine:.9g}"), (program, i, name)


def test_plane_stress_from_the_title_and_the_stress_measures():
    # A plate in uniform tension 10 along x: s1 = 10 along x, s2 = 0, the
    # largest shear 5; von Mises 10 in plane stress, sqrt(79) with sigma_z = 3;
    # Tresca 10 in both.
    path = SOURCE / "examples/elastic2d/plate_tension.inp"
    text = path.read_text()
    marked = text.replace("\n", " [plane stress]\n", 1)
    for input_text, expected_plane_stress in ((text, False), (marked, True)):
        with warnings.catch_warnings():
            warnings.simplefilter("ignore", bem2d.ProblemWarning)
            s = bem2d.Problem("elastic2d", input_text, "plate.inp").solve()
        assert s.plane_stress == expected_plane_stress
        f = s.field([5.0, 2.5], [5.0, 7.5])
        np.testing.assert_allclose(f.s1, 10.0, rtol=1e-2)
        np.testing.assert_allclose(f.s2, 0.0, atol=0.1)
        np.testing.assert_allclose(f.angle, 0.0, atol=1.0)
        np.testing.assert_allclose(f.max_shear, 5.0, rtol=2e-2)
        np.testing.assert_allclose(f.von_mises, 10.0 if expected_plane_stress else math.sqrt(79.0), rtol=1e-2)
        np.testing.assert_allclose(f.tresca, 10.0, rtol=2e-2)  # 10 - 0 in both: sigma_z = 3 lies between


def test_field_keeps_the_shape_of_the_points():
    with warnings.catch_warnings():
        warnings.simplefilter("ignore", bem2d.ProblemWarning)
        s = bem2d.prepare(SQUARE).solve()
    gx, gy = np.meshgrid(np.linspace(0.1, 0.9, 7), np.linspace(0.1, 0.9, 5))
    f = s.field(gx, gy, threads=2)
    assert f.u.shape == (5, 7) and f.inside.shape == (5, 7) and f.inside.all()
    np.testing.assert_allclose(f.u, gx, atol=5e-3)  # u = x, to the discretisation error
    assert s.field(0.5, 0.5).u.shape == ()
    assert not s.field(2.0, 0.5).inside
    assert math.isnan(s.field(2.0, 0.5).u)


def test_arrays_outlive_their_solution():
    with warnings.catch_warnings():
        warnings.simplefilter("ignore", bem2d.ProblemWarning)
        s = bem2d.prepare(SQUARE).solve()
    u, q, field = s.u, s.q, s.field(np.full(1000, 0.5), np.linspace(0.1, 0.9, 1000))
    expected_u = u.copy()
    del s
    gc.collect()
    junk = [np.ones(100000) for _ in range(20)]  # reuse freed memory if it were freed
    assert (u == expected_u).all() and q.shape == u.shape
    np.testing.assert_allclose(field.u, 0.5, atol=5e-3)
    del junk


def test_totals_are_bem_field_totals():
    p = bem2d.read(SOURCE / "examples/pot_multi/annulus.dat", "pot_multi")
    rows = p.solve(quiet=True).totals()
    r = run([BIN / "bem_field", "-q", "pot_multi", SOURCE / "examples/pot_multi/annulus.dat", "--totals"])
    assert r.returncode == 0
    assert len(rows) == p.num_boundaries + 1
    # The net fluxes of the two boundaries add up to the last row.
    assert rows[-1]["flux"] == pytest.approx(sum(t["flux"] for t in rows[:-1]), abs=1e-12)
    printed = [float(line.split()[-1]) for line in r.stdout.decode().strip().split("\n")[1:]]
    assert printed == [float(f"{t['flux']:.6e}") for t in rows]


def test_refusals_raise_input_error_with_file_and_line(tmp_path):
    bad = tmp_path / "bad.dat"
    bad.write_text("Square\n4 0\n0 0\n1 0\n1.2.3 1\n0 1\n0 0\n1 0\n0 1\n1 0\n")
    with pytest.raises(bem2d.InputError) as e:
        bem2d.read(bad, "pot_const")
    assert e.value.file == str(bad) and e.value.line == 5
    r = run([BIN / "pot_const", bad, tmp_path / "out.txt"])
    assert r.stderr.decode().strip() == str(e.value)

    with pytest.raises(bem2d.InputError) as e:
        bem2d.prepare('program = "pot_const"\ntitle = "x"\n[[boundary]]\n[[boundary.piece]]\ntype = "spiral"\n')
    assert e.value.program == "bem_prepare" and e.value.line == 5 and e.value.file == "<description>"

    with pytest.raises(bem2d.InputError) as e:
        bem2d.prepare(str(tmp_path))
    assert "directory" in e.value.message
    with pytest.raises(ValueError):
        bem2d.read(bad, "pot_quadratic")


def test_a_singular_system_raises_with_the_report():
    path = SOURCE / "tests/conformance/pot_const_tiny.inp"
    with pytest.raises(bem2d.SingularSystemError) as e:
        bem2d.read(path, "pot_const").solve()
    assert e.value.status == 2
    assert e.value.report.encode("utf-8", "surrogateescape") == path.with_suffix(".out").read_bytes()


def test_the_diagnosis_arrives_as_problem_warnings():
    # Fluxes prescribed all round: the potential is fixed only up to a constant.
    text = "Fluxes only\n4 0\n0 0\n1 0\n1 1\n0 1\n1 0\n1 1\n1 0\n1 -1\n"
    with warnings.catch_warnings(record=True) as caught:
        warnings.simplefilter("always")
        bem2d.Problem("pot_const", text, "fluxes.dat").solve()
    messages = [str(w.message) for w in caught if issubclass(w.category, bem2d.ProblemWarning)]
    assert any("fluxes.dat: warning: no potential is prescribed anywhere" in m for m in messages), messages
    with warnings.catch_warnings():
        warnings.simplefilter("error", bem2d.ProblemWarning)
        with pytest.raises(bem2d.ProblemWarning):
            bem2d.Problem("pot_const", text, "fluxes.dat").solve()
        bem2d.Problem("pot_const", text, "fluxes.dat").solve(quiet=True)


def test_help_reads_well():
    for thing in (bem2d, bem2d.prepare, bem2d.read, bem2d.Problem.solve, bem2d.Solution.field,
                  bem2d.Solution.plot, bem2d.Solution.totals, bem2d.InputError, bem2d.Field):
        assert thing.__doc__ and len(thing.__doc__.strip()) > 40, thing
    assert (pathlib.Path(bem2d.__file__).parent / "__init__.pyi").exists()


def test_plot_draws_a_map(tmp_path):
    matplotlib = pytest.importorskip("matplotlib")
    matplotlib.use("Agg")
    with warnings.catch_warnings():
        warnings.simplefilter("ignore", bem2d.ProblemWarning)
        s = bem2d.read(SOURCE / "examples/pot_multi/annulus.dat", "pot_multi").solve()
    ax = s.plot("u", grid=40)
    ax.figure.savefig(tmp_path / "map.png")
    assert (tmp_path / "map.png").stat().st_size > 1000
    with pytest.raises(ValueError):
        s.plot("sxx", grid=10)


@pytest.mark.skipif(not bem2d._core.have_double_engine, reason="this build has no LAPACK")
def test_the_double_engine_is_bem_solve(tmp_path):
    path = SOURCE / "examples/pot_multi/annulus.dat"
    with warnings.catch_warnings():
        warnings.simplefilter("ignore", bem2d.ProblemWarning)
        s = bem2d.read(path, "pot_multi").solve(engine="double")
    r = run([BIN / "bem_solve", "-q", "pot_multi", path, tmp_path / "out.txt"])
    assert r.returncode == 0, r.stderr
    assert s.engine == "double" and s.report_bytes == (tmp_path / "out.txt").read_bytes()
    # u = ln r on the annulus (48 elements: within 1e-2), bem_field's kernels on the double solution.
    radii = np.array([1.2, 1.5, 1.8])
    np.testing.assert_allclose(s.field(radii, 0 * radii).u, np.log(radii), atol=1e-2)


@pytest.mark.skipif(not bem2d._core.have_double_engine, reason="this build has no LAPACK")
def test_beyond_the_capacity_with_the_double_engine():
    # 400 elements on a circle of radius 2 with u = x: four times pot_const's capacity.
    disc = {"program": "pot_const", "title": "Disc, u = x",
            "boundary": [{"piece": [{"type": "circle", "centre": [0, 0], "radius": 2, "elements": 400, "u": "x"}]}],
            "interior": {"points": [[0.5, 0.5], [-1.0, 0.3]]}}
    with pytest.raises(bem2d.InputError):
        bem2d.prepare(disc)
    problem = bem2d.prepare(disc, limits=False)
    assert len(problem.points) == 400
    with pytest.raises(ValueError):
        problem.solve()
    s = problem.solve(engine="double")
    np.testing.assert_allclose(s.interior_values[:, 0], problem.interior[:, 0], atol=1e-4)
    np.testing.assert_allclose(s.interior_values[:, 1], 1.0, atol=1e-4)
