"""What the tests of the Python module share: the console tool to compare with, and the test data."""

import json
import os
import subprocess
from pathlib import Path

import pytest

ROOT = Path(__file__).resolve().parents[2]
DATA = ROOT / "tests" / "data"
CLI = Path(os.environ.get("CORVANE_CLI", ROOT / "build" / "python" / "src" / "corvane-cli"))


def run_cli(*arguments, cwd=None):
    """Runs the console tool; its standard output, or a failure with its standard error."""
    done = subprocess.run([str(CLI), *map(str, arguments)], capture_output=True, text=True, cwd=cwd)
    assert done.returncode == 0, done.stderr
    return done.stdout


def cli_info(*arguments):
    """The console tool's --info --json object of one airfoil."""
    return json.loads(run_cli(*arguments, "--info", "--json"))


@pytest.fixture(scope="session")
def input_files(tmp_path_factory):
    """A drawing, an x, y, z point file and an inverse-design parameter file."""
    folder = tmp_path_factory.mktemp("inputs")
    drawing = folder / "section.dxf"
    run_cli("naca4415", "--dxf", drawing)
    points = folder / "section.xyz"
    lines = (DATA / "naca0012_selig.dat").read_text().splitlines()[1:]
    points.write_text("".join(f"{line} 0.25\n" for line in lines if line.strip()))
    return {"drawing": drawing, "points": points,
            "design": ROOT / "fuzz" / "corpus" / "parameter_file" / "default_nonsymmetric.idp"}
