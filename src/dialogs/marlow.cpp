#include "dialogs/marlow.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>

#include "core/constants.h"
#include "core/dialog_values.h"
#include "core/errors.h"
#include "core/format.h"
#include "core/help.h"
#include "core/output_surface.h"
#include "dialogs/naca_section.h"
#include "display/main_view.h"

namespace corvane {

namespace {

using Complex = std::complex<double>;
using Parameter = Marlow_Dialog::Parameter;

constexpr RGB Lower_Surface_Color{255, 0, 0};
constexpr RGB Upper_Surface_Color{0, 0, 255};

// Below this squared map derivative a point's pressure coefficient is not computed.
constexpr double Smallest_Map_Derivative = 0.00001;

// The remembered setting behind a parameter.
double& Remembered(Airfoil_Store& st, Parameter p) {
  switch (p) {
    case Parameter::Xc: return st.Mar_Xc;
    case Parameter::Xt: return st.Mar_Xt;
    case Parameter::D: return st.Mar_D;
    case Parameter::Yc: return st.Mar_Yc;
    case Parameter::Yt: return st.Mar_Yt;
    case Parameter::Angle: return st.Mar_Angle;
  }
  Raise(err::Subscript);
}

const Marlow_Dialog::Parameter_Control& Control(Parameter p) {
  return Marlow_Dialog::Controls[static_cast<std::size_t>(p)];
}

Complex Checked_Divide(Complex numerator, Complex denominator) {
  if (denominator == Complex{}) Raise(err::Division_By_Zero);
  const Complex quotient = numerator / denominator;
  Checked(quotient.real());
  Checked(quotient.imag());
  return quotient;
}

}  // namespace

Marlow_Dialog::Marlow_Dialog(App& app) : app_(app) {
  for (std::size_t k = 0; k < Parameter_Count; ++k) bars_[k] = Controls[k].Bar;
}

void Marlow_Dialog::Form_Load() {
  Airfoil_Store& st = app_.st;
  snapshot_ = Slot_Snapshot::Take(st, st.Airfoil);
  for (int k = 0; k < Parameter_Count; ++k) {
    const auto p = static_cast<Parameter>(k);
    const auto& control = Control(p);
    const double value = Remembered(st, p);
    labels_[Index(p)] = Format(value, control.Pattern);
    bars_[Index(p)].Value = Bar_Position(bars_[Index(p)], (value - control.Offset) * control.Divisor);
  }
  Calculate();
}

void Marlow_Dialog::Bar_Change(Parameter p, int value) {
  Quietly([&] {
    Scroll_Bar_State& bar = bars_[Index(p)];
    bar.Value = Clamped(bar, value);
    const auto& control = Control(p);
    labels_[Index(p)] = Format(bar.Value / control.Divisor + control.Offset, control.Pattern);
    Calculate();
  });
}

void Marlow_Dialog::OK_Click() {
  app_.st.Dialog_OK = true;
  Close();
}

void Marlow_Dialog::Cancel_Click() {
  Cancel_Generation(app_, snapshot_);
  Close();
}

void Marlow_Dialog::mnuHelp_Click() {
  Guarded(app_, "mnuHelp_Click", [&] { Open_Help(app_, "HelpMarlow.htm"); });
}

void Marlow_Dialog::Calculate() {
  Dumping(app_, "Form7.Calculate", [&] {
    Airfoil_Store& st = app_.st;
    const double Xc = Shown_Value(Label(Parameter::Xc));
    const double Yc = Shown_Value(Label(Parameter::Yc));
    const double Xt = Shown_Value(Label(Parameter::Xt));
    const double Yt = Shown_Value(Label(Parameter::Yt));
    const double D = Shown_Value(Label(Parameter::D));
    const double angle = Shown_Value(Label(Parameter::Angle));
    st.Mar_Xc = Xc;
    st.Mar_Yc = Yc;
    st.Mar_Xt = Xt;
    st.Mar_Yt = Yt;
    st.Mar_D = D;
    st.Mar_Angle = angle;
    const double deg = Deg_To_Rad;
    const double alpha = angle * deg;

    // The circle about (Xc, Yc) through the trailing-edge point, and the pole term of the
    // first map: (A + iB) = (zt - D)(zt - 1) with zt = Xt + i Yt.
    const double R = Checked_Sqrt((Xt - Xc) * (Xt - Xc) + (Yt - Yc) * (Yt - Yc));
    const Complex AB{(Xt - D) * (Xt - 1) - Yt * Yt, Yt * (2 * Xt - D - 1)};

    // The circulation that puts the rear stagnation point at the trailing-edge point.
    const double circulation = std::sin(alpha) * (Xt - Xc) - std::cos(alpha) * (Yt - Yc);
    design_cl_ = Format(2 * Pi * circulation, "#0.000");
    design_cm_ = Format(2.21 * Yt - 1.4 * Yc, "#0.000");

    const std::string name = "Marlow (Xc=" + Format(Xc, "0.0000") + ")" + "(Yc=" + Format(Yc, "0.0000") + ")" +
                             "(Xt=" + Format(Xt, "0.0000") + ")" + "(Yt=" + Format(Yt, "0.0000") + ")" +
                             "(D=" + Format(D, "0.000") + ")";
    name_label_ = name;

    // The image of the circle point at angle theta (clockwise from the +x axis, so that the
    // contour runs along the lower surface first) and its pressure coefficient, NaN where
    // the map's derivative vanishes.
    struct Mapped {
      double x, y, cp;
    };
    const double q_circulation = Divide(2 * circulation, R);
    auto map = [&](double theta) {
      const Complex zeta{Xc + R * std::cos(theta), Yc - R * std::sin(theta)};
      const Complex to_pole = zeta - D;
      const Complex zeta_1 = zeta - Checked_Divide(AB, to_pole);
      const Complex z = zeta_1 + Checked_Divide(1.0, zeta_1);
      const double q = q_circulation - 2 * std::sin(theta + alpha);
      const double M = std::norm(1.0 + Checked_Divide(AB, to_pole * to_pole)) *
                       std::norm(1.0 - Checked_Divide(1.0, zeta_1 * zeta_1));
      const double cp = M > Smallest_Map_Derivative ? 1 - q * q / M : std::numeric_limits<double>::quiet_NaN();
      return Mapped{Checked(z.real()), Checked(z.imag()), cp};
    };

    // The samples start at the trailing-edge point (Xt, Yt), which lies at the angle
    // theta_t on the circle (0 when camber and reflex are equal, Yc = Yt), and go on
    // every 4 degrees round to 356 degrees past it.
    const double theta_t = std::atan2(Yc - Yt, Xt - Xc);
    Checked_Array<double, Most_Points + 1> x{}, y{}, cp{};
    const Mapped first = map(theta_t);
    int count = 1;
    x[1] = first.x;
    y[1] = first.y;
    cp[1] = first.cp;
    // A point not ahead of point 1 is left out.
    for (int step = 1; step * 4 <= 356; ++step) {
      const Mapped point = map(theta_t + 4 * step * deg);
      if (point.x >= x[1]) continue;
      ++count;
      x[count] = point.x;
      y[count] = point.y;
      cp[count] = point.cp;
    }
    // Where the map's derivative vanishes the pressure coefficient is taken from the
    // neighbour: point 1 from point 2, any other point from the point before it.
    if (std::isnan(cp[1]) && count >= 2) cp[1] = cp[2];
    for (int k = 2; k <= count; ++k) {
      if (std::isnan(cp[k])) cp[k] = cp[k - 1];
    }
    ++count;
    x[count] = x[1];
    y[count] = y[1];
    cp[count] = cp[1];

    // Unit chord.
    double x_min = 1;
    double x_max = 0;
    for (int k = 1; k <= count; ++k) {
      x_min = std::min(x_min, x[k]);
      x_max = std::max(x_max, x[k]);
    }
    const double length = x_max - x_min;
    for (int k = 1; k <= count; ++k) {
      x[k] = Divide(x[k] - x_min, length);
      y[k] = Divide(y[k], length);
    }
    cp_ = cp;
    Store_Outline(st, name, x, y, count);

    Clear_Main_View(app_);
    Preview_Outline(app_);
    Draw_Pressure(count);
  });
}

// The pressure coefficient against the chord, suction upwards from a baseline 1.4 times as
// deep as the chord line: red along the lower surface, blue from the segment that reaches
// the first point past the leading edge on.
void Marlow_Dialog::Draw_Pressure(int count) {
  const Airfoil_Store& st = app_.st;
  Output_Surface& picture = app_.picture;
  const int slot = st.Airfoil;
  const double chord = st.Chord[slot];
  const double bottom = picture.Scale_Height() - 1;
  auto screen_x = [&](int k) { return st.Foil_X[slot][k] / chord * st.View_Scale + st.View_X0; };
  auto screen_y = [&](int k) {
    const double y = (cp_[k] - 1) / 7 * st.View_Scale + 1.4 * st.View_Y0;
    return std::clamp(y, 1.0, std::max(1.0, bottom));
  };
  bool upper = false;
  for (int k = 2; k <= count; ++k) {
    if (st.Foil_X[slot][k] > st.Foil_X[slot][k - 1]) upper = true;
    picture.Line(screen_x(k - 1), screen_y(k - 1), screen_x(k), screen_y(k),
                 upper ? Upper_Surface_Color : Lower_Surface_Color);
  }
}

}  // namespace corvane
