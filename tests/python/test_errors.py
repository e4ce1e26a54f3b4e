"""Errors: exceptions with the program's message; what the console tool says of the same input."""

import subprocess

import numpy as np
import pytest

import corvane
from conftest import CLI


def console_error(*arguments):
    done = subprocess.run([str(CLI), *arguments], capture_output=True, text=True)
    assert done.returncode != 0
    return done.stderr


@pytest.mark.parametrize("spec", ["naca9999", "naca12345", "naca123", "naca6:99:12", "marlow:1,2", "inverse:", "xyz:",
                                  "a.dxf#0"])
def test_bad_airfoil_text_is_an_input_error_with_the_console_tools_message(spec):
    with pytest.raises(corvane.InputError) as raised:
        corvane.airfoil(spec)
    assert isinstance(raised.value, ValueError) and isinstance(raised.value, corvane.Error)
    assert f"corvane-cli: {raised.value}\n" in console_error(spec)


def test_a_file_that_cannot_be_read_is_an_error_with_the_programs_message(tmp_path):
    missing = str(tmp_path / "missing.dat")
    with pytest.raises(corvane.Error) as raised:
        corvane.airfoil(missing)
    assert not isinstance(raised.value, ValueError) and isinstance(raised.value, RuntimeError)
    assert str(raised.value) == f"The data file could not be read:\n{missing}\n{missing} could not be read"
    garbage = tmp_path / "garbage.dat"
    garbage.write_text("not an airfoil\n1 2\n")
    with pytest.raises(corvane.Error, match="could not be read"):
        corvane.airfoil(str(garbage))


@pytest.mark.parametrize("call, message", [
    (lambda a: corvane.polar(a, [0, 4], reynolds=5), "--reynolds 5 is outside 20000..20000000"),
    (lambda a: corvane.polar(a, [0, 4], reynolds=1e6, velocity=50),
     "--reynolds and --velocity cannot be given together"),
    (lambda a: corvane.polar(a, [0, 4], viscous=False, compressibility=True), "--compressibility needs --viscous"),
    (lambda a: corvane.polar(a, [0, 4], transition=(1.5, 1)), "--upper-transition 1.5 is outside 0..1"),
    (lambda a: corvane.polar(a, [4]), "alpha must hold 2..31 angles, not 1"),
    (lambda a: corvane.polar(a, np.arange(32)), "alpha must hold 2..31 angles, not 32"),
    (lambda a: corvane.polar(a, [0, 4, 2]), "alpha must increase from angle to angle"),
    (lambda a: corvane.polar(a, [0, np.nan]), 'alpha needs a number in -90..90 degrees, not "nan"'),
    (lambda a: corvane.polar(a, [-np.inf, 0]), 'alpha needs a number in -90..90 degrees, not "-inf"'),
    (lambda a: corvane.polar(a, [0, 95]), "alpha 95 is outside -90..90 degrees"),
    (lambda a: corvane.surface(a, [0, 4]), "surface takes one angle of attack"),
    (lambda a: corvane.polar(a, [0, 4], chord="long"), "a number was expected, not 'long'"),
    (lambda a: a.flap(9, 0.7, 10), "--flap TYPE needs a whole number in 1..7, not \"9\""),
    (lambda a: a.respace(100), "--respace needs one of 51, 73, 91, 121, 181, 241, double, not \"100\""),
    (lambda a: a.meanline([(0.2, 2)]), "--meanline six A 2 is outside 0..1"),
    (lambda a: corvane.Airfoil([0, 1], [0]), "x holds 2 values and y 1: they must hold as many"),
])
def test_bad_inputs_are_input_errors(call, message):
    with pytest.raises(corvane.InputError) as raised:
        call(corvane.airfoil("naca2412"))
    assert str(raised.value) == message


def test_too_few_points_are_an_error_not_a_crash():
    with pytest.raises(corvane.Error, match="could not be read"):
        corvane.Airfoil([1, 0.5, 0], [0, 0.05, 0])


def test_a_modifier_the_program_refuses_is_an_error_with_its_message():
    with pytest.raises(corvane.Error) as raised:
        corvane.airfoil("naca2412").respace(181).flap(1, 0.7, 10)
    assert str(raised.value).endswith("The maximum number of coordinate points allowed is 150.\n"
                                      "naca2412: --flap could not be applied")
