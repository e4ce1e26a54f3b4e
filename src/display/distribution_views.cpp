#include "display/distribution_views.h"

#include <cmath>
#include <string>
#include <vector>

#include "analysis/spline.h"
#include "core/errors.h"
#include "core/view_geometry.h"
#include "display/header.h"

namespace corvane {

namespace {

constexpr RGB Blue{0, 0, 255};
constexpr RGB Red{255, 0, 0};
constexpr RGB Grey{128, 128, 128};

// The pens and symbol sizes of the surface: the screen's on the main picture, else the printer's.
struct Pens {
  int parameter;
  int heavy;
  int symbol;
  int transition;
  int separation;
};

Pens Pens_For(const Airfoil_Store& st, const Output_Surface& output) {
  if (output.Is_Main_Picture()) {
    return {st.Screen_Parameter_Width, st.Screen_Zero_Line_Width, st.Screen_Symbol_Size,
            st.Screen_Transition_Symbol_Size, st.Screen_Separation_Symbol_Size};
  }
  return {st.Printer_Parameter_Width, st.Printer_Zero_Line_Width, st.Printer_Symbol_Size,
          st.Printer_Transition_Symbol_Size, st.Printer_Separation_Symbol_Size};
}

// A table of the current slot at the angle shown, indexed 1..count.
template <class Table>
std::vector<double> At_Shown_Angle(App& app, const Table& table, int count) {
  std::vector<double> values(static_cast<std::size_t>(count) + 1, 0.0);
  Interpolate(app, table, app.st.Airfoil, values, count);
  return values;
}

// A curve point kept inside the picture: no higher than 1, no lower than H - 1.
double Held(double y, double h) {
  if (y > h - 1) y = h - 1;
  if (y < 1) y = 1;
  return y;
}

// A horizontal reference line in the fore colour, its label just above its right end.
void Reference_Line(Output_Surface& output, double x1, double x2, double y, const std::string& label) {
  output.Line(x1, y, x2, y);
  if (label.empty()) return;
  output.Set_Current_X(0.99 * (output.Scale_Width() - output.Text_Width(label)));
  output.Set_Current_Y(y - output.Text_Height(label));
  output.Print(label);
}

// The x of a station on an unturned chord view.
double Station_Column(const Airfoil_Store& st, int slot, int k) {
  return st.Surface_X[slot][k] / st.Chord[slot] * st.View_Scale + st.View_X0;
}

// -1, 0 or +1: a value of exactly 0 has its own sign.
int Sign(double value) { return (value > 0) - (value < 0); }

// The transition and separation lengths of the current slot at the angle shown.
struct Surface_Lengths {
  double low_sep;
  double low_tran;
  double up_tran;
  double up_sep;
};

Surface_Lengths Lengths_At_Shown_Angle(App& app) {
  const Airfoil_Store& st = app.st;
  const int slot = st.Airfoil;
  return {Interpolate_1(app, st.Low_Sep_Len, slot), Interpolate_1(app, st.Low_Tran_Len, slot),
          Interpolate_1(app, st.Up_Tran_Len, slot), Interpolate_1(app, st.Up_Sep_Len, slot)};
}

// One marker of the chord views: a surface length, which surface it is on, and its look.
struct Marker {
  bool shown;
  double length;
  bool lower;
  RGB color;
  int radius;
};

std::vector<Marker> Markers(const Surface_Lengths& l, double total, const Pens& pens) {
  return {
      {l.low_sep > 0, l.low_sep, true, Red, pens.separation},
      {l.low_tran > 0, l.low_tran, true, Red, pens.transition},
      {l.up_tran < total, l.up_tran, false, Blue, pens.transition},
      {l.up_sep < total, l.up_sep, false, Blue, pens.separation},
  };
}

// The vectors of the two vector views: base point on the surface, tip, and colour.
struct Surface_Vector {
  Screen_Point base;
  Screen_Point tip;
  RGB color;
};

// A vector of `length` chords from the turned surface point (x, y) along the direction
// `normal` - alpha (the direction `normal` taken on the unturned airfoil).
Surface_Vector Make_Vector(const Airfoil_Store& st, double x, double y, double chord, double alpha, double normal,
                           double length, RGB color) {
  const Screen_Point base = Map_Point(st, x, y, chord, alpha);
  return {base, Vector_Tip(st, base, normal, alpha, length), color};
}

// Draws the envelope piece to a vector's tip with the heavy pen and the vector itself with
// the parameter pen; the envelope goes on from the tip.
void Draw_Vector(Output_Surface& output, const Pens& pens, const Surface_Vector& v, Screen_Point& previous_tip) {
  output.Set_Draw_Width(pens.heavy);
  output.Line(previous_tip.x, previous_tip.y, v.tip.x, v.tip.y, v.color);
  output.Set_Draw_Width(pens.parameter);
  output.Line(v.tip.x, v.tip.y, v.base.x, v.base.y, v.color);
  previous_tip = v.tip;
}

// The envelope returns to the surface at `to` (where the sign of the values changes).
void Return_To_Surface(Output_Surface& output, const Pens& pens, RGB color, Screen_Point to,
                       Screen_Point& previous_tip) {
  output.Set_Draw_Width(pens.heavy);
  output.Line(previous_tip.x, previous_tip.y, to.x, to.y, color);
  previous_tip = to;
}

}  // namespace

std::optional<Surface_Location> TransitionGraphics(App& app, int slot, double length, std::span<const double> values) {
  std::optional<Surface_Location> found;
  Guarded(app, "TransitionGraphics", [&] {
    const Airfoil_Store& st = app.st;
    const int last = 2 * st.Foil_Data_Count[slot] - 1;
    if (last < 1 || static_cast<int>(values.size()) <= last) Raise(err::Subscript);
    const auto& s = st.Surface_Length[slot];
    auto station = [&](int k) {
      return Surface_Location{st.Surface_X[slot][k], st.Surface_Y[slot][k], values[static_cast<std::size_t>(k)]};
    };
    if (length == 0) {
      found = station(1);
      return;
    }
    if (length == s[last]) {
      found = station(last);
      return;
    }
    if (last < 2) Raise(err::Subscript);
    int lo = 1;
    int hi = last;
    while (hi - lo >= 2) {
      const int mid = (lo + hi) / 2;
      if (s[mid] > length) {
        hi = mid;
      } else {
        lo = mid;
      }
    }
    const double t = Divide(length - s[lo], s[hi] - s[lo]);
    const Surface_Location a = station(lo);
    const Surface_Location b = station(hi);
    found = Surface_Location{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), a.value + t * (b.value - a.value)};
  });
  return found;
}

void Velocity_Draw(App& app, Output_Surface& output) {
  Guarded(app, "Velocity_Draw", [&] {
    Airfoil_Store& st = app.st;
    const int slot = st.Airfoil;
    const int last = 2 * st.Foil_Data_Count[slot] - 1;
    if (last < 1) return;
    const double chord = st.Chord[slot];
    const double w = output.Scale_Width();
    const double h = output.Scale_Height();
    const double middle = h / 2;
    const double range = st.Velocity_Scale * h / 4;
    const Pens pens = Pens_For(st, output);

    const std::vector<double> velocity = At_Shown_Angle(app, st.Surface_Velocity, last);
    const double free_stream = Interpolate_1(app, st.Free_Stream_Velocity, slot);
    output.Set_Draw_Width(pens.parameter);

    if (!st.Segment_Select_Mode) {
      const double left = st.View_X0 - 0.5 * st.View_Scale;
      Reference_Line(output, left, 0.95 * w, middle, "v/V = 1.0");
      Reference_Line(output, left, 0.95 * w, middle - 0.5 * range, "v/V = 1.5");
      Reference_Line(output, left, 0.95 * w, middle + 0.5 * range, "v/V = 0.5");
    }

    // From the upper trailing edge round the nose to the lower trailing edge: blue until the
    // flow turns (the lower surface), red from there on.
    RGB color = Blue;
    Screen_Point previous{};
    for (int k = last; k >= 1; --k) {
      const double ratio = Divide(velocity[k], free_stream);
      if (ratio < 0) color = Red;
      Screen_Point p{Station_Column(st, slot, k), middle - (std::fabs(ratio) - 1) * range};
      if (k != last) {
        p.y = Held(p.y, h);
        output.Line(previous.x, previous.y, p.x, p.y, color);
      }
      previous = p;
    }
    if (st.Segment_Select_Mode) return;

    // The stagnation point: where the velocity changes sign between two stations. Without a
    // change of sign inside the surface there is no marker.
    int u = 0;
    for (int k = last; k >= 1; --k) {
      if (velocity[k] <= 0) {
        u = k;
        break;
      }
    }
    if (u >= 1 && u < last) {
      const int o = u + 1;
      const double t = Divide(-velocity[u], velocity[o] - velocity[u]);
      const double x = st.Surface_X[slot][u] + (st.Surface_X[slot][o] - st.Surface_X[slot][u]) * t;
      const double y = st.Surface_Y[slot][u] + (st.Surface_Y[slot][o] - st.Surface_Y[slot][u]) * t;
      const Screen_Point p = Map_Point(st, x, y, chord, 0);
      output.Circle(p.x, p.y, pens.symbol, Grey);
    }

    if (!st.mnuViscous) return;
    const double total = st.Surface_Length[slot][last];
    for (const Marker& marker : Markers(Lengths_At_Shown_Angle(app), total, pens)) {
      if (!marker.shown) continue;
      const auto at = TransitionGraphics(app, slot, marker.length, velocity);
      if (!at) continue;
      const double ratio = Divide(at->value, free_stream);
      const double x = at->x / chord * st.View_Scale + st.View_X0;
      const double curve_y = marker.lower ? middle + (1 + ratio) * range : middle + (1 - ratio) * range;
      output.Circle(x, curve_y, marker.radius, marker.color);
      output.Circle(x, -at->y / chord * st.View_Scale + st.View_Y0, marker.radius, marker.color);
    }
  });
}

void pressure_Draw2(App& app, Output_Surface& output) {
  Guarded(app, "pressure_Draw2", [&] {
    Airfoil_Store& st = app.st;
    const int slot = st.Airfoil;
    const int last = 2 * st.Foil_Data_Count[slot] - 1;
    if (last < 1) return;
    const double w = output.Scale_Width();
    const double h = output.Scale_Height();
    const double base = 0.825 * h;
    const double range = st.Cp_Chord_Scale * h / 4;
    const Pens pens = Pens_For(st, output);

    const std::vector<double> cp = At_Shown_Angle(app, st.Surface_Cp, last);
    const std::vector<double> velocity = At_Shown_Angle(app, st.Surface_Velocity, last);
    output.Set_Draw_Width(pens.parameter);

    const double left = st.View_X0 - 0.5 * st.View_Scale;
    Reference_Line(output, left, 0.975 * w, base, "");
    Reference_Line(output, left, 0.95 * w, base - 1.5 * range, "Cp = -1.5");
    Reference_Line(output, left, 0.95 * w, base + range, "Cp = 1.0");

    RGB color = Blue;
    Screen_Point previous{};
    for (int k = last; k >= 1; --k) {
      if (velocity[k] < 0) color = Red;
      Screen_Point p{Station_Column(st, slot, k), cp[k] * range + base};
      if (k != last) {
        p.y = Held(p.y, h);
        output.Line(previous.x, previous.y, p.x, p.y, color);
      }
      previous = p;
    }

    if (!st.mnuViscous) return;
    // The markers lie in the order of their lengths along the surface: one forward search
    // serves them all.
    const auto& s = st.Surface_Length[slot];
    const double total = s[last];
    int k = 1;
    for (const Marker& marker : Markers(Lengths_At_Shown_Angle(app), total, pens)) {
      if (!marker.shown) continue;
      while (k < last && s[k] < marker.length) ++k;
      const int hi = k > 1 ? k : 2;
      const int lo = hi - 1;
      if (hi > last) break;
      const double t = Divide(marker.length - s[lo], s[hi] - s[lo]);
      const double x = st.Surface_X[slot][lo] + t * (st.Surface_X[slot][hi] - st.Surface_X[slot][lo]);
      const double value = cp[lo] + t * (cp[hi] - cp[lo]);
      output.Circle(x / st.Chord[slot] * st.View_Scale + st.View_X0, value * range + base, marker.radius,
                    marker.color);
    }
  });
}

void Pressure_Draw(App& app, Output_Surface& output) {
  Guarded(app, "Pressure_Draw", [&] {
    Airfoil_Store& st = app.st;
    const int slot = st.Airfoil;
    const int last = 2 * st.Foil_Data_Count[slot] - 1;
    if (last < 1) return;
    const double chord = st.Chord[slot];
    const double alpha = st.Display_AoA;
    const Pens pens = Pens_For(st, output);
    const std::vector<double> cp = At_Shown_Angle(app, st.Surface_Cp, last);

    std::vector<Surface_Vector> vectors(static_cast<std::size_t>(last) + 1);
    for (int k = 1; k <= last; ++k) {
      vectors[k] = Make_Vector(st, st.Surface_X[slot][k], st.Surface_Y[slot][k], chord, alpha,
                               st.Surface_Angle[slot][k] + st.Pi / 2, Divide(std::fabs(cp[k]), st.Cp_Surface_Scale),
                               RGBColorCode(cp[k], st.Cp_Max, 0, st.Cp_Min));
    }
    Screen_Point tip = vectors[1].base;
    for (int k = 1; k <= last - 1; ++k) {
      Draw_Vector(output, pens, vectors[k], tip);
      if (Sign(cp[k + 1]) != Sign(cp[k])) Return_To_Surface(output, pens, vectors[k].color, vectors[k + 1].base, tip);
    }
    Draw_Vector(output, pens, vectors[last], tip);
    Return_To_Surface(output, pens, vectors[last].color, vectors[last].base, tip);
  });
}

void Gamma_Draw(App& app, Output_Surface& output) {
  Guarded(app, "Gamma_Draw", [&] {
    Airfoil_Store& st = app.st;
    const int slot = st.Airfoil;
    const int n = st.Foil_Data_Count[slot];
    if (n < 1) return;
    const double chord = st.Chord[slot];
    const double alpha = st.Display_AoA;
    const Pens pens = Pens_For(st, output);
    const std::vector<double> gamma = At_Shown_Angle(app, st.Gamma, n);

    std::vector<Surface_Vector> vectors(static_cast<std::size_t>(n) + 1);
    for (int k = 1; k <= n; ++k) {
      vectors[k] = Make_Vector(st, st.Foil_X[slot][k], st.Foil_Y[slot][k], chord, alpha,
                               st.Surface_Angle[slot][2 * k - 1] + st.Pi / 2,
                               Divide(std::fabs(gamma[k]), st.Gamma_Scale),
                               RGBColorCode(gamma[k], st.Gamma_Max, 0, st.Gamma_Min));
    }
    Screen_Point tip = vectors[1].base;
    for (int k = 1; k <= n - 1; ++k) {
      if (gamma[k] == 0) ++k;  // passed over: the following point is drawn in its place
      Draw_Vector(output, pens, vectors[k], tip);
      if (k < n && Sign(gamma[k + 1]) != Sign(gamma[k])) {
        Return_To_Surface(output, pens, vectors[k].color, vectors[k + 1].base, tip);
      }
    }
    Draw_Vector(output, pens, vectors[n], tip);
    Return_To_Surface(output, pens, vectors[n].color, vectors[n].base, tip);
  });
}

void Boundary_Draw(App& app, Output_Surface& output) {
  Guarded(app, "Boundary_Draw", [&] {
    Airfoil_Store& st = app.st;
    const int slot = st.Airfoil;
    const int last = 2 * st.Foil_Data_Count[slot] - 1;
    if (last < 1) return;
    const double alpha = st.Display_AoA;
    const std::vector<double> thickness = At_Shown_Angle(app, st.BL_Thickness, last);

    std::vector<Screen_Point> edge(static_cast<std::size_t>(last) + 1);
    for (int k = 1; k <= last; ++k) edge[k] = Offset_Station(st, slot, k, thickness[k] * st.Boundary_Scale, alpha);
    const Surface_Lengths l = Lengths_At_Shown_Angle(app);
    output.Set_Draw_Width(Pens_For(st, output).parameter);
    const auto& s = st.Surface_Length[slot];
    RGB color = Red;
    for (int k = 2; k <= last; ++k) {
      if (s[k] > l.up_sep) {
        color = Red;
      } else if (s[k] > l.low_sep) {
        color = Blue;
      }
      // Only the turbulent layer is drawn: the laminar stretch round the nose stays blank.
      if (s[k] > l.up_tran || s[k] < l.low_tran) {
        output.Line(edge[k - 1].x, edge[k - 1].y, edge[k].x, edge[k].y, color);
      }
    }
  });
}

}  // namespace corvane
