"""Airfoils: every AIRFOIL form of the console tool, points given as arrays, and the modifiers."""

import numpy as np
import pytest

import corvane
from conftest import DATA, cli_info, run_cli


def console_points(tmp_path, arguments):
    """The points the console tool writes for the airfoil (chord fractions, 7 decimals)."""
    path = tmp_path / "points.dat"
    run_cli(*arguments, "--coordinates", path)
    lines = path.read_text().splitlines()
    return lines[0], np.array([[float(v) for v in line.split()] for line in lines[1:] if line.strip()])


def assert_same_airfoil(foil, arguments, tmp_path):
    info = cli_info(*arguments)
    assert foil.name == info["name"]
    assert foil.x.size == foil.y.size == info["points"]
    shown = {key: value for key, value in info.items() if key not in ("airfoil", "status", "name", "points")}
    assert {key: float(text) for key, text in foil.info.items()} == shown
    name, points = console_points(tmp_path, arguments)
    assert name == foil.name
    np.testing.assert_allclose(foil.x, points[:, 0], rtol=0, atol=5.1e-8)
    np.testing.assert_allclose(foil.y, points[:, 1], rtol=0, atol=5.1e-8)


SPECS = [
    "naca2412", "NACA0012", "naca23015", "naca6:64:12:0.4/1", "naca6:63A:15", "naca6:65:18:0.3/0.5+0.2/1",
    "marlow:-0.1,0.05,1.05,0.02,0.2,3", "inverse:symmetric", "inverse:nonsymmetric",
    str(DATA / "naca0012_selig.dat"), str(DATA / "naca0012_mixed.dat"),
]


@pytest.mark.parametrize("spec", SPECS)
def test_every_airfoil_text_gives_the_console_tools_airfoil(spec, tmp_path):
    assert_same_airfoil(corvane.airfoil(spec), [spec], tmp_path)


@pytest.mark.parametrize("kind, form", [("design", "inverse:{}"), ("drawing", "{}"), ("points", "xyz:{}")])
def test_files_of_every_kind_give_the_console_tools_airfoil(kind, form, input_files, tmp_path):
    spec = form.format(input_files[kind])
    assert_same_airfoil(corvane.airfoil(spec), [spec], tmp_path)


MODIFIED = [
    (lambda a: a.flap(1, 0.75, -10), ["--flap", "1:0.75:-10"]),
    (lambda a: a.flap(4, 0.7, 5, break_x=0.65), ["--flap", "4:0.7:5::0.65"]),
    (lambda a: a.flap(7, 0.8, -40, hinge_y=-0.05), ["--flap", "7:0.8:-40:-0.05"]),
    (lambda a: a.respace(121), ["--respace", "121"]),
    (lambda a: a.respace("double"), ["--respace", "double"]),
    (lambda a: a.meanline([(0.2, 1)]), ["--meanline", "current:six:0.2/1"]),
    (lambda a: a.meanline([(2, 40), (-1, 80)], base="thickness", kind="four"),
     ["--meanline", "thickness:four:2/40+-1/80"]),
    (lambda a: a.respace(91).flap(2, 0.7, 12.5), ["--respace", "91", "--flap", "2:0.7:12.5"]),
]


@pytest.mark.parametrize("modify, options", MODIFIED)
def test_modifiers_give_the_console_tools_airfoil(modify, options, tmp_path):
    base = corvane.airfoil("naca2412")
    modified = modify(base)
    assert modified is not base and base.x.size == 51
    assert_same_airfoil(modified, ["naca2412", *options], tmp_path)


SELIG_LINES = (DATA / "naca0012_selig.dat").read_text().splitlines()
SELIG_POINTS = np.array([[float(v) for v in line.split()] for line in SELIG_LINES[1:] if line.strip()]).T


def test_points_given_as_arrays_are_read_as_a_coordinate_file():
    path = DATA / "naca0012_selig.dat"
    lines = SELIG_LINES
    x, y = SELIG_POINTS
    from_file = corvane.airfoil(str(path))
    for foil in (corvane.Airfoil(x, y, lines[0]), corvane.Airfoil(x[::-1], y[::-1], lines[0])):
        assert foil.name == from_file.name
        np.testing.assert_array_equal(foil.x, from_file.x)
        np.testing.assert_array_equal(foil.y, from_file.y)
    # A modifier works on points given as arrays as on the file.
    np.testing.assert_array_equal(corvane.Airfoil(x, y).flap(1, 0.7, 10).y, from_file.flap(1, 0.7, 10).y)


def test_airfoils_travel_by_pickle_as_they_do_to_other_machines():
    import pickle

    for foil in (corvane.airfoil("naca4415").flap(1, 0.75, -10), corvane.Airfoil(*SELIG_POINTS, "section")):
        copy = pickle.loads(pickle.dumps(foil))
        assert copy.name == foil.name
        np.testing.assert_array_equal(copy.y, foil.y)
        assert corvane.polar(copy, [0, 4]).to_csv() == corvane.polar(foil, [0, 4]).to_csv()
