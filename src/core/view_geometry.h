// Where an airfoil point lands on the drawing surface, and where each view puts the airfoil.
#pragma once

#include "core/store.h"

namespace corvane {

struct Screen_Point {
  double x = 0;
  double y = 0;
};

// The stored point (x, y) in feet of a slot with chord `chord`, turned by `angle` radians
// about mid-chord (a positive angle turns the leading edge up), scaled by View_Scale and
// shifted to (View_X0, View_Y0).
Screen_Point Map_Point(const Airfoil_Store& st, double x, double y, double chord, double angle);

// The way back: the surface point (px, py) as a stored point in feet of a slot with chord
// `chord`, for a view that turned the airfoil by `angle` radians.
struct Airfoil_Point {
  double x = 0;
  double y = 0;
};
Airfoil_Point Unmap_Point(const Airfoil_Store& st, double px, double py, double chord, double angle);

// The tip of a vector `length` chords long from the surface point `base` of an airfoil
// turned by `angle`, along the direction `normal` taken on the unturned airfoil.
Screen_Point Vector_Tip(const Airfoil_Store& st, Screen_Point base, double normal, double angle, double length);

// Station k of a slot moved `offset` feet outward along its normal (Surface_Angle + Pi/2),
// then mapped and turned by `angle`: the edge of the boundary layer.
Screen_Point Offset_Station(const Airfoil_Store& st, int slot, int k, double offset, double angle);

// The five views of the main window.
enum class Main_View { Velocity, Pressure_Chord, Boundary_Layer, Pressure_Surface, Gamma };

// The view whose View menu entry carries the tick.
Main_View Ticked_View(const Airfoil_Store& st);

// Where a view puts the mid-chord point and how long one chord is, and whether the airfoil
// is drawn at Display_AoA (turned) or at angle 0.
struct View_Layout {
  double scale = 0;
  double x0 = 0;
  double y0 = 0;
  bool turned = false;
};

// The layout on the main picture of width w and height h.
View_Layout Screen_Layout(const Airfoil_Store& st, Main_View view, double w, double h);

// The layout on the printed page. The pressure-versus-chord view draws its coefficients
// about the fixed line at 0.825 of the height, so its chord lies there.
View_Layout Printer_Layout(Main_View view, double w, double h);

// Puts the layout into View_Scale, View_X0 and View_Y0.
void Apply_Layout(Airfoil_Store& st, const View_Layout& layout);

}  // namespace corvane
