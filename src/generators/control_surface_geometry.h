// The geometry behind Edit > "Control Surface Modeling ...": the splines of the undeflected
// airfoil's rear part, the hinge point, the turn about it, and the points where the moving
// part of the airfoil meets the fixed part.
//
// While the control-surface dialog is open, Hinge_X, BreakPoint_X and Hinge_Y of the current
// slot hold stored coordinates (feet about mid-chord), so that they compare directly with the
// points; every routine here works on the current slot in that form.
#pragma once

#include <optional>
#include <vector>

#include "core/app.h"

namespace corvane {

// Hinge types (Flap_Type).
namespace flap {
constexpr int Simple_Top = 1;
constexpr int Simple_Bottom = 2;
constexpr int Simple_Centerline = 3;
constexpr int Frise_Top = 4;
constexpr int Frise_Bottom = 5;
constexpr int Frise_Variable = 6;
constexpr int Simple_Flap = 7;
}  // namespace flap

// An airfoil without an undeflected copy may have at most this many points to be deflected.
inline constexpr int Max_Control_Surface_Points = 150;
// The splines describe the airfoil aft of this chord fraction.
inline constexpr double Spline_Front_Xc = 0.2;
// The hinge of the simple flap lies at least this many chords below the lower surface.
inline constexpr double Flap_Hinge_Clearance = 0.01;
// The hinge-height slider: y/c = -position / 1000, position 0 .. 200.
inline constexpr int Hinge_Height_Steps = 200;

struct Plane_Point {
  double x = 0;
  double y = 0;
};

double Distance(Plane_Point a, Plane_Point b);

// A free-end cubic spline y(x) through one surface of the undeflected airfoil's rear part,
// with x increasing (arrays from 1, index 0 unused).
struct Surface_Spline {
  int N = 0;
  std::vector<double> X, Y, S;

  double At(App& app, double x) const;
  Plane_Point Point_At(App& app, double x) const { return {x, At(app, x)}; }
};

struct Nearest_Point {
  Plane_Point P;
  double Distance = 0;
};

// The dialog's working data, rebuilt from the undeflected copy each time the dialog opens.
struct Hinge_Work {
  Surface_Spline Lower;  // from the trailing edge forwards to the first point at or ahead of x/c 0.2, reversed
  Surface_Spline Upper;  // from the last point at or ahead of x/c 0.2 to the upper trailing edge
  Nearest_Point Lower_Nearest, Upper_Nearest;
  // On each surface the junction J on the fixed part and the source S on the moving part:
  // the moving surface starts at S turned by the deflection.
  Plane_Point Lower_J, Lower_S, Upper_J, Upper_S;
  double R = 0;  // Frise types 5 and 6: the hinge's distance from the upper surface
  Plane_Point Frise_Point;  // Frise types 5 and 6: the lower-surface point ahead of the hinge at distance R
  bool Laid = false;  // the last hinge type applied laid a new contour into the slot
};

// Builds both splines from the current slot's undeflected copy. Rear points whose x does
// not increase along the spline, or a failing spline routine, leave Error_Flag set and give
// false.
bool Build_Surface_Splines(App& app, Hinge_Work& w);

// H = (Hinge_X, Hinge_Y) of the current slot.
Plane_Point Hinge_Point(const Airfoil_Store& st);
// The current slot's deflection in radians (Flap_Angle is in degrees).
double Deflection(const Airfoil_Store& st);
// The point turned counter-clockwise about H by `angle` radians: a positive angle raises the
// trailing edge.
Plane_Point Rotate_About_Hinge(const Airfoil_Store& st, Plane_Point p, double angle);

// The point of the upper (lower) spline nearest to H, by a pattern search from halfway
// between the hinge and the trailing edge. A failure keeps the previous result.
void Nearest_Upper_Point(App& app, Hinge_Work& w);
void Nearest_Lower_Point(App& app, Hinge_Work& w);

// Where the deflected upper (lower) surface runs into the fixed one, searched from the
// nearest point: sets Upper_S (Lower_S) and its turned image Upper_J (Lower_J). A failure
// keeps the previous result.
void Upper_Junction(App& app, Hinge_Work& w);
void Lower_Junction(App& app, Hinge_Work& w);

// Completes the hinge point for the current type: its height (types 1 to 5 and 7), the
// nearest points, the Frise junction and R. For the simple flap a hinge less than
// Flap_Hinge_Clearance chords below the lower surface is moved down; the new position of the
// hinge-height slider is then returned. A failure writes the state dump.
std::optional<int> Calculate_Hinge_Location(App& app, Hinge_Work& w);

// Frise hinge on the top surface with the trailing edge down: when the deflected lower
// surface would stand out below the break point, the x where it meets the fixed lower
// surface, which becomes the new break point.
std::optional<double> Frise_Break_Point(App& app, Hinge_Work& w);

}  // namespace corvane
