"""The examples of examples/python/ run as a user runs them, and the
notebook executed by Debian's jupyter nbconvert."""

import os
import pathlib
import shutil
import subprocess
import sys

import pytest

SOURCE = pathlib.Path(os.environ.get("BEM_SOURCE_DIR", pathlib.Path(__file__).resolve().parents[2]))
EXAMPLES = SOURCE / "examples" / "python"


def run_example(args, cwd):
    env = dict(os.environ, MPLBACKEND="Agg", PYDEVD_DISABLE_FILE_VALIDATION="1")
    return subprocess.run(args, cwd=cwd, env=env, capture_output=True, text=True, timeout=300)


@pytest.mark.parametrize("script,args,picture", [
    ("quickstart.py", [], "quickstart.png"),
    ("pipe_distance_sweep.py", ["20"], "pipe_distance_sweep.png"),
    ("stress_concentration.py", [], "stress_concentration.png"),
])
def test_example_runs_and_draws(script, args, picture, tmp_path):
    pytest.importorskip("matplotlib")
    r = run_example([sys.executable, str(EXAMPLES / script), *args], tmp_path)
    assert r.returncode == 0, r.stderr
    assert (tmp_path / picture).stat().st_size > 1000
    assert "Warning" not in r.stderr, r.stderr


def test_pipe_sweep_flow_falls_with_distance(tmp_path):
    r = run_example([sys.executable, str(EXAMPLES / "pipe_distance_sweep.py"), "12"], tmp_path)
    assert r.returncode == 0, r.stderr
    words = r.stdout.split()
    near, far = float(words[words.index("from") + 1]), float(words[words.index("to") + 1])
    assert near > far > 0


def test_the_notebook_executes(tmp_path):
    nbconvert = shutil.which("jupyter-nbconvert")
    if nbconvert is None:
        pytest.fail("jupyter-nbconvert is missing (tools/setup.sh python installs it)")
    r = run_example([nbconvert, "--to", "notebook", "--execute", "--output-dir", str(tmp_path),
                     str(EXAMPLES / "annulus.ipynb")], tmp_path)
    assert r.returncode == 0, r.stderr
    assert (tmp_path / "annulus.ipynb").exists()
