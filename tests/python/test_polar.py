"""Polars and surface distributions: the console tool's numbers for the same inputs."""

import math

import numpy as np
import pytest

import corvane
from conftest import run_cli

# (airfoil, FIRST:LAST:COUNT, keyword arguments of polar, the console tool's options)
CASES = [
    ("naca2412", (-4, 12, 17), {"viscous": False}, []),
    ("naca2412", (-4, 12, 17), {"reynolds": 1e6}, ["--viscous", "--reynolds", "1e6"]),
    ("naca4415", (-8, 22, 9), {}, ["--viscous"]),
    ("naca0012", (0, 10, 6), {"velocity": 80, "chord": 2, "altitude": 5000},
     ["--viscous", "--velocity", "80", "--chord", "2", "--altitude", "5000"]),
    ("naca23015", (-2, 8, 11), {"velocity": 300, "compressibility": True},
     ["--viscous", "--compressibility", "--velocity", "300"]),
    ("naca6:64:12:0.4/1", (-4, 10, 8), {"reynolds": 5e5, "roughness": 2, "transition": (0.5, 0.3)},
     ["--viscous", "--reynolds", "500000", "--roughness", "2", "--upper-transition", "0.5",
      "--lower-transition", "0.3"]),
    # Two angles whose boundary layer fails: status entries, no exception.
    ("naca0006", (-90, 90, 31), {"reynolds": 20000}, ["--viscous", "--reynolds", "20000"]),
]


def cell(value, decimals):
    return "" if math.isnan(value) else f"{value:.{decimals}f}"


@pytest.mark.parametrize("spec, sweep, kwargs, options", CASES)
def test_polar_equals_the_console_tools_csv(spec, sweep, kwargs, options):
    first, last, count = sweep
    p = corvane.polar(corvane.airfoil(spec), np.linspace(first, last, count), **kwargs)
    expected = run_cli(spec, *options, "--alpha", f"{first}:{last}:{count}", "--polar", "-")
    assert p.to_csv() == expected
    # The arrays are the numbers behind the cells.
    rows = [line.split(",") for line in expected.splitlines()[1:]]
    assert len(p) == len(rows) == count
    columns = [(p.alpha, 1, 2), (p.cl, 2, 4), (p.cd, 3, 5), (p.cm, 4, 4), (p.xtr_upper, 7, 4),
               (p.xsep_lower, 10, 4)]
    for values, column, decimals in columns:
        for value, row in zip(values, rows):
            assert cell(value, decimals) in (row[column], "-" + row[column]), (column, value, row)
    assert list(p.status) == [row[11] for row in rows]
    assert p.name == rows[0][0]


def test_a_failed_boundary_layer_is_a_status_entry():
    p = corvane.polar(corvane.airfoil("naca0006"), np.linspace(-90, 90, 31), reynolds=20000)
    failed = p.status == "failed"
    assert failed.any() and not failed.all()
    assert np.isnan(p.cl[failed]).all() and np.isnan(p.cd[failed]).all()
    assert not np.isnan(p.cl[~failed]).any()


def test_inviscid_polar_has_no_drag_transition_or_separation():
    p = corvane.polar(corvane.airfoil("naca2412"), [0, 4], viscous=False)
    for values in (p.cd, p.xtr_upper, p.xtr_lower, p.xsep_upper, p.xsep_lower):
        assert np.isnan(values).all()
    assert not np.isnan(p.cl).any()


@pytest.mark.parametrize("given, listed", [("reynolds", "300000,1000000"), ("velocity", "40,90")])
def test_a_list_gives_one_polar_per_value(given, listed):
    values = [float(v) for v in listed.split(",")]
    polars = corvane.polar(corvane.airfoil("naca2412"), np.linspace(-4, 12, 9), **{given: values})
    assert isinstance(polars, list) and len(polars) == 2
    expected = run_cli("naca2412", "--viscous", f"--{given}", listed, "--alpha", "-4:12:9", "--polar", "-")
    header, *rows = expected.splitlines(keepends=True)
    assert [p.to_csv() for p in polars] == [header + "".join(rows[:9]), header + "".join(rows[9:])]
    single = corvane.polar(corvane.airfoil("naca2412"), np.linspace(-4, 12, 9), **{given: values[1]})
    assert single.to_csv() == polars[1].to_csv()


def console_surface(spec, angles, options):
    """The console tool's surface file: per point x (ft), y (ft) and, per angle, velocity,
    pressure coefficient and boundary-layer thickness."""
    text = run_cli(spec, *options, "--alpha", f"{angles[0]}:{angles[1]}:2", "--surface", "-")
    rows = []
    for line in text.splitlines():
        fields = line.split()
        if len(fields) == 8 and all(f.lstrip("-").replace(".", "").isdigit() for f in fields):
            rows.append([float(f) for f in fields])
    return np.array(rows)


@pytest.mark.parametrize("spec, kwargs, options", [
    ("naca2412", {"reynolds": 1e6}, ["--viscous", "--reynolds", "1e6"]),
    ("naca4415", {"velocity": 60, "chord": 3}, ["--viscous", "--velocity", "60", "--chord", "3"]),
])
def test_surface_equals_the_console_tools_surface_file(spec, kwargs, options):
    table = console_surface(spec, (0, 4), options)
    chord = kwargs.get("chord", 4.0)
    for k, alpha in enumerate((0.0, 4.0)):
        s = corvane.surface(corvane.airfoil(spec), alpha, **kwargs)
        assert s.alpha == alpha and s.x.size == len(table)
        np.testing.assert_allclose(s.x * chord, table[:, 0], atol=5.1e-6)
        np.testing.assert_allclose(s.y * chord, table[:, 1], atol=5.1e-6)
        np.testing.assert_allclose(s.velocity, table[:, 2 + 3 * k], atol=5.1e-4)
        np.testing.assert_allclose(s.cp, table[:, 3 + 3 * k], atol=5.1e-4)
        np.testing.assert_allclose(s.thickness, table[:, 4 + 3 * k], atol=5.1e-9)


def test_inviscid_surface_has_no_boundary_layer():
    s = corvane.surface(corvane.airfoil("naca0012"), 2, viscous=False)
    assert np.isnan(s.thickness).all() and not np.isnan(s.cp).any()
