"""Corvane's airfoil analysis from Python.

The same analysis as the console tool ``corvane-cli``, run in-process, with the results as
NumPy arrays. An airfoil is named as on the console tool's command line, or given by its
points::

    import corvane
    wing = corvane.airfoil("naca2412")
    p = corvane.polar(wing, [-4, 0, 4, 8], reynolds=1e6)
    print(p.cl, p.cd)
    print(p.to_csv())

Each call runs the program with a store of its own and releases the interpreter's lock while
it analyses, so threads analyse side by side. The numbers are the console tool's for the
same inputs: ``polar(airfoil("naca2412"), numpy.linspace(-4, 12, 17), reynolds=1e6)`` gives
the CSV of ``corvane-cli naca2412 --viscous --alpha -4:12:17 --reynolds 1e6 --polar -``.

Errors raise :class:`Error` (a ``RuntimeError``: the airfoil could not be read, modified or
analysed) or :class:`InputError` (also a ``ValueError``: a bad airfoil text, a value outside
its range), with the program's message. An angle whose boundary layer fails is not an error:
its ``status`` entry says ``"failed"``.
"""

import numbers
import operator
import os
import tempfile

import numpy as np

from . import _core
from ._core import Error, InputError

__all__ = ["Airfoil", "Polar", "Surface", "Error", "InputError", "airfoil", "polar", "surface"]

# The profile tables of the NACA 6 and 7 series lie beside this file.
_DATA_FOLDER = os.path.dirname(os.path.abspath(__file__))


def _number(value):
    """A number as the console tool takes it: the shortest text that reads back the same."""
    if isinstance(value, bool) or not isinstance(value, numbers.Real):
        raise InputError(f"a number was expected, not {value!r}")
    text = repr(float(value))
    return text[:-2] if text.endswith(".0") else text


def _numbers(values):
    """One number or a list of them, as a comma-separated list."""
    if isinstance(values, numbers.Real):
        return _number(values)
    return ",".join(_number(v) for v in values)


def _is_list(value):
    return value is not None and not isinstance(value, (numbers.Real, str))


class Airfoil:
    """An airfoil as the program holds it.

    Attributes:
        name: the airfoil's name.
        x, y: its points as chord fractions (NumPy arrays), from the trailing edge of the
            lower surface round the leading edge to the trailing edge of the upper surface.
        info: what the generator's or a modifier's dialog showed (design lift, ideal pitching
            moment, ...), as texts by key.

    ``Airfoil(x, y, name)`` takes points given as chord fractions, as a coordinate file would
    hold them (either way round); :func:`airfoil` makes one from the console tool's
    AIRFOIL texts. :meth:`flap`, :meth:`respace` and :meth:`meanline` return new airfoils.
    """

    def __init__(self, x, y, name="Airfoil"):
        x = np.array(x, dtype=float).ravel()
        y = np.array(y, dtype=float).ravel()
        if x.shape != y.shape:
            raise InputError(f"x holds {x.size} values and y {y.size}: they must hold as many")
        name = str(name)
        if "\n" in name or "\r" in name:
            raise InputError("the name of an airfoil is one line")
        self._spec = None
        self._points = (name, x, y)
        self._modifiers = ()
        self._load()

    @classmethod
    def _made(cls, spec, points, modifiers):
        made = cls.__new__(cls)
        made._spec = spec
        made._points = points
        made._modifiers = tuple(modifiers)
        made._load()
        return made

    def _arguments(self, folder):
        """The console tool's AIRFOIL argument and modifiers; points go to a file in `folder`."""
        if self._spec is not None:
            source = self._spec
        else:
            name, x, y = self._points
            source = os.path.join(folder, "airfoil.dat")
            with open(source, "w", encoding="utf-8") as file:
                file.write(name + "\n")
                file.writelines(f"{a!r} {b!r}\n" for a, b in zip(x.tolist(), y.tolist()))
        arguments = [source]
        for option, value in self._modifiers:
            arguments += [option, value]
        return arguments

    def _load(self):
        run = _analyse(self, [], [], 2, False)[0]
        self.name = run["name"]
        self.x = run["x"]
        self.y = run["y"]
        self.info = {key: text for key, _, text in run["shown"]}

    def _modified(self, option, value):
        return Airfoil._made(self._spec, self._points, self._modifiers + ((option, value),))

    def flap(self, type, hinge_x, angle, hinge_y=None, break_x=None):
        """A control surface (Edit > Control Surface Modeling), as ``--flap`` gives it.

        Args:
            type: the hinge type, 1 to 7.
            hinge_x: the hinge's place, x/c 0.4 to 0.9.
            angle: the deflection in degrees, positive raising the trailing edge
                (-30 to 30; the simple flap, type 7, -60 to 0).
            hinge_y: the hinge's height y/c (-0.2 to 0), types 6 and 7.
            break_x: the break point x/c ahead of the hinge, type 4.
        """
        fields = [_number(type), _number(hinge_x), _number(angle)]
        if hinge_y is not None or break_x is not None:
            fields.append("" if hinge_y is None else _number(hinge_y))
        if break_x is not None:
            fields.append(_number(break_x))
        return self._modified("--flap", ":".join(fields))

    def respace(self, points):
        """New coordinate spacing (Edit > Coordinate Spacing), as ``--respace`` gives it.

        Args:
            points: 51, 73, 91, 121, 181 or 241 points, or ``"double"`` to double them.
        """
        text = points if isinstance(points, str) else str(operator.index(points))
        return self._modified("--respace", text)

    def meanline(self, lines, base="current", kind="six"):
        """Mean lines added (Edit > Mean Line Modification), as ``--meanline`` gives it.

        Args:
            lines: up to three pairs: (design lift coefficient, a) for ``kind="six"``, or
                (camber, position), both in per cent of chord, for ``kind="four"``.
            base: ``"current"`` (added to the airfoil) or ``"thickness"`` (to its thickness
                distribution alone).
            kind: ``"six"`` (NACA a= mean lines) or ``"four"`` (NACA 4-digit mean lines).
        """
        values = "+".join(f"{_number(a)}/{_number(b)}" for a, b in lines)
        return self._modified("--meanline", f"{base}:{kind}:{values}")

    def __repr__(self):
        return f"<corvane.Airfoil {self.name!r}, {self.x.size} points>"


def airfoil(spec):
    """An airfoil from one of the console tool's AIRFOIL texts.

    ``"naca2412"``, ``"naca23015"`` (NACA 4 and 5 digit), ``"naca6:64:12:0.4/1"`` (NACA 6 and
    7 series: FAMILY:THICKNESS[:CL/A[+CL/A[+CL/A]]]), ``"marlow:XC,YC,XT,YT,D,ANGLE"``,
    ``"inverse:symmetric"``, ``"inverse:nonsymmetric"``, ``"inverse:FILE.idp"``, a coordinate
    file's path, ``"FILE.dxf"`` or ``"FILE.dxf#N"`` (a drawing's N-th outline) and
    ``"xyz:FILE"`` (x, y, z points). Relative paths are taken from the working folder.
    """
    if not isinstance(spec, (str, os.PathLike)):
        raise InputError(f"an airfoil text or path was expected, not {spec!r}")
    return Airfoil._made(os.fspath(spec), None, ())


def _analyse(foil, options, degrees, least_angles, surfaces):
    with tempfile.TemporaryDirectory(prefix="corvane-") as folder:
        arguments = foil._arguments(folder) + options
        return _core.analyse(arguments, degrees, least_angles, _DATA_FOLDER, surfaces)


def _degrees(alpha):
    return [float(a) for a in np.atleast_1d(np.asarray(alpha, dtype=float)).ravel()]


def _options(reynolds, velocity, chord, altitude, viscous, compressibility, roughness, transition):
    """The console tool's options for a flight condition; defaults are left out."""
    options = []
    if viscous:
        options.append("--viscous")
    if compressibility:
        options.append("--compressibility")
    if reynolds is not None:
        options += ["--reynolds", _numbers(reynolds)]
    if velocity is not None:
        options += ["--velocity", _numbers(velocity)]
    if chord != 4.0:
        options += ["--chord", _number(chord)]
    if altitude != 0.0:
        options += ["--altitude", _number(altitude)]
    if roughness != 0.0:
        options += ["--roughness", _number(roughness)]
    upper, lower = transition
    if upper != 1.0:
        options += ["--upper-transition", _number(upper)]
    if lower != 1.0:
        options += ["--lower-transition", _number(lower)]
    return options


_CONDITIONS = """
    Args:
        airfoil: an :class:`Airfoil`.
        {alpha}
        reynolds: the Reynolds number of the chord (20000 to 20000000; the program starts
            at 3000000), or a list of them. Not with ``velocity``.
        velocity: the free-stream speed in ft/s (0.1 to 500), or a list of them.
        chord: the chord in feet (1/6 to 10).
        altitude: the altitude in feet of the standard atmosphere (0 to 32000).
        viscous: boundary layers, drag, transition and separation.
        compressibility: the Karman-Tsien correction (needs ``viscous``).
        roughness: the surface roughness factor, 0 to 6.
        transition: the forced transition (upper, lower) as x/c; 1 is none.
"""


class Polar:
    """A polar: one entry per angle of the sweep.

    Attributes (NumPy arrays; NaN where an angle has no value):
        name: the airfoil's name.
        alpha: the angle of attack, degrees.
        cl, cd, cm: lift, drag and pitching-moment (quarter chord) coefficients; no
            coefficients where the boundary layer failed, no drag without one (inviscid).
        reynolds, mach: the flight of each angle.
        xtr_upper, xtr_lower: transition x/c on each surface (1: none).
        xsep_upper, xsep_lower: turbulent separation x/c (1: none).
        status: ``"ok"``, ``"failed"`` (the boundary layer could not be computed) or
            ``"separated"`` (the flow separates ahead of a trailing edge).
        messages: what the program told while it analysed (its message boxes' texts).
    """

    _COLUMNS = ("alpha", "cl", "cd", "cm", "reynolds", "mach", "xtr_upper", "xtr_lower", "xsep_upper",
                "xsep_lower")

    def __init__(self, run):
        self.name = run["name"]
        for column in self._COLUMNS:
            setattr(self, column, run[column])
        self.status = np.array(run["status"], dtype=str)
        self.messages = run["messages"]
        self._csv = run["csv"]

    def to_csv(self):
        """The polar as the console tool's ``--polar`` writes it (header and rows, LF line ends)."""
        return self._csv

    def __len__(self):
        return self.alpha.size

    def __repr__(self):
        return f"<corvane.Polar {self.name!r}, {len(self)} angles>"


def polar(airfoil, alpha, reynolds=None, velocity=None, chord=4.0, altitude=0.0, viscous=True,
          compressibility=False, roughness=0.0, transition=(1.0, 1.0)):
    """The polar of an airfoil over a sweep of angles: a :class:`Polar`, or a list of them
    (one per value) when ``reynolds`` or ``velocity`` is a list.

    The whole sweep is one analysis, as in the program: the angle of zero lift and the lift
    correction come from the angles given, so an angle's numbers may depend on its sweep.
    """
    options = _options(reynolds, velocity, chord, altitude, viscous, compressibility, roughness, transition)
    runs = _analyse(airfoil, options, _degrees(alpha), 2, False)
    polars = [Polar(run) for run in runs]
    return polars if _is_list(reynolds) or _is_list(velocity) else polars[0]


polar.__doc__ += _CONDITIONS.format(
    alpha="alpha: the angles of attack in degrees, 2 to 31 of them in increasing order (-90 to 90).")


class Surface:
    """The surface distributions at one angle of attack, one entry per point of the airfoil.

    Attributes:
        name: the airfoil's name.
        alpha: the angle of attack, degrees.
        x, y: the points as chord fractions, from the lower trailing edge round the leading
            edge to the upper trailing edge.
        velocity: the surface velocity in ft/s, negative on the lower surface.
        cp: the pressure coefficient.
        thickness: the boundary layer's momentum thickness in feet (NaN when inviscid).
        status: ``"ok"``, ``"failed"`` or ``"separated"``, as in a polar.
        messages: what the program told while it analysed.
    """

    def __init__(self, run):
        self.name = run["name"]
        self.alpha = float(run["alpha"][0])
        self.x = run["x"]
        self.y = run["y"]
        values = run["surfaces"][0]
        self.velocity = values["velocity"]
        self.cp = values["cp"]
        self.thickness = values["thickness"] if run["viscous"] else np.full(self.x.size, np.nan)
        self.status = run["status"][0]
        self.messages = run["messages"]

    def __repr__(self):
        return f"<corvane.Surface {self.name!r} at {self.alpha:g} degrees>"


def surface(airfoil, alpha, reynolds=None, velocity=None, chord=4.0, altitude=0.0, viscous=True,
            compressibility=False, roughness=0.0, transition=(1.0, 1.0)):
    """The surface distributions of an airfoil at one angle: a :class:`Surface`, or a list of
    them (one per value) when ``reynolds`` or ``velocity`` is a list.
    """
    if _is_list(alpha):
        raise InputError("surface takes one angle of attack")
    options = _options(reynolds, velocity, chord, altitude, viscous, compressibility, roughness, transition)
    runs = _analyse(airfoil, options, _degrees(alpha), 1, True)
    surfaces = [Surface(run) for run in runs]
    return surfaces if _is_list(reynolds) or _is_list(velocity) else surfaces[0]


surface.__doc__ += _CONDITIONS.format(alpha="alpha: the angle of attack in degrees (-90 to 90).")
