#include "dialogs/smoothing.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/inviscid.h"
#include "analysis/panel.h"
#include "analysis/spline.h"
#include "commands/analysis_adapter.h"
#include "commands/driver.h"
#include "core/constants.h"
#include "core/errors.h"
#include "core/messages.h"
#include "core/output_surface.h"
#include "core/services.h"
#include "core/slots.h"
#include "display/main_view.h"
#include "geometry_files/coordinate_file.h"

namespace corvane {

namespace {

constexpr int Button_Count = 6;
const char* const Button_Captions[Button_Count] = {"Smooth", "Undo", "Accept", "", "Cancel", "OK"};
// The least step of the one-sided slope at a surface's own end, in feet.
constexpr double Least_End_Step = 0.00001;

using Shape_Copy = Airfoil_Store::Shape_Copy;

Shape_Copy Copy_Shape(const Airfoil_Store& st, int slot) {
  return {st.Foil_Data_Count[slot], st.Chord[slot], st.Foil_X[slot], st.Foil_Y[slot]};
}

// Puts a copied shape back into the slot. A chord changed meanwhile (a flight-condition
// dialog rescales the points) scales the copy to the chord the slot has now.
void Put_Back(Airfoil_Store& st, int slot, const Shape_Copy& copy) {
  st.Foil_Data_Count[slot] = copy.Count;
  st.Foil_X[slot] = copy.X;
  st.Foil_Y[slot] = copy.Y;
  const double chord = st.Chord[slot];
  if (copy.Chord != 0 && chord != copy.Chord) {
    const double factor = chord / copy.Chord;
    for (int k = 1; k <= copy.Count; ++k) {
      st.Foil_X[slot][k] *= factor;
      st.Foil_Y[slot][k] *= factor;
    }
  }
}

void Clear_Selection(Airfoil_Store& st) {
  st.Point_Selected.fill(false);
  st.Segment_Start = 0;
  st.Segment_End = 0;
}

void Tick_Velocity_View(Airfoil_Store& st) {
  st.mnuGraphVelocity = true;
  st.mnuGraphPressure = false;
  st.mnuGraphPressure2 = false;
  st.mnuGraphBoundary = false;
  st.mnuGraphGamma = false;
}

// The enabled buttons; "OK" keeps its state.
void Enable(Main_Window_State& win, bool smooth, bool undo, bool accept, bool cancel) {
  win.Option_Button_Enabled[Smooth_Button_Smooth] = smooth;
  win.Option_Button_Enabled[Smooth_Button_Undo] = undo;
  win.Option_Button_Enabled[Smooth_Button_Accept] = accept;
  win.Option_Button_Enabled[Smooth_Button_Unused] = false;
  win.Option_Button_Enabled[Smooth_Button_Cancel] = cancel;
}

void Show_Buttons(Main_Window_State& win) {
  for (int k = 0; k < Button_Count; ++k) {
    win.Option_Button_Caption[k] = Button_Captions[k];
    win.Option_Button_Visible[k] = true;
    win.Option_Button_Enabled[k] = false;
  }
  win.Option_Button_Enabled[Smooth_Button_Cancel] = true;
}

// Segment-selection mode ends: the buttons go, the view entries come back with the surface
// velocity ticked, and the pointer is the arrow again.
void Leave_Smoothing(App& app) {
  Airfoil_Store& st = app.st;
  Main_Window_State& win = app.win;
  st.Segment_Select_Mode = false;
  Clear_Selection(st);
  Tick_Velocity_View(st);
  for (int k = 0; k < Button_Count; ++k) {
    win.Option_Button_Visible[k] = false;
    win.Option_Button_Enabled[k] = false;
    win.Option_Button_Caption[k].clear();
  }
  win.Picture_Crosshair = false;
}

// ---- the splines -----------------------------------------------------------------------

// A cubic spline through (x[k], y[k]), k = 1..n, as the toolkit holds it.
struct Spline {
  int n = 0;
  std::vector<double> x, y, ypp;  // index 0 unused

  Spline(const std::vector<double>& xs, const std::vector<double>& ys)
      : n(static_cast<int>(xs.size())), x(xs.size() + 1, 0.0), y(xs.size() + 1, 0.0), ypp(xs.size() + 1, 0.0) {
    std::copy(xs.begin(), xs.end(), x.begin() + 1);
    std::copy(ys.begin(), ys.end(), y.begin() + 1);
  }
  double At(App& app, double at) const { return Spline_Fit(app, n, x, y, ypp, at); }
};

// The abscissae of a fit must rise strictly; anything else is not a contour the tool can fit.
void Require_Rising(const std::vector<double>& xs) {
  for (std::size_t k = 1; k < xs.size(); ++k) {
    if (!(xs[k] > xs[k - 1])) Raise(err::Invalid_Argument);
  }
}

Spline Free_End_Spline(App& app, const std::vector<double>& xs, const std::vector<double>& ys) {
  Require_Rising(xs);
  Spline s(xs, ys);
  Free_End_Spline_Coefficients(app, s.n, s.x, s.y, s.ypp);
  return s;
}

Spline Clamped_Spline(App& app, const std::vector<double>& xs, const std::vector<double>& ys, double yp1,
                      double ypn) {
  Require_Rising(xs);
  Spline s(xs, ys);
  Clamped_Spline_Coefficients(app, s.n, s.x, s.y, yp1, ypn, s.ypp);
  return s;
}

// The slope at x0 from five samples at steps of h, forward (direction +1) or backward (-1).
double One_Sided_Slope(App& app, const Spline& s, double x0, double h, int direction) {
  double y[5];
  for (int k = 0; k < 5; ++k) y[k] = s.At(app, x0 + direction * k * h);
  const double forward = -25 * y[0] + 48 * y[1] - 36 * y[2] + 16 * y[3] - 3 * y[4];
  return Divide(direction > 0 ? forward : -forward, 12 * h);
}

// The slope at x0 from four samples at x0 - 2h .. x0 + 2h.
double Central_Slope(App& app, const Spline& s, double x0, double h) {
  return Divide(8 * s.At(app, x0 + h) - s.At(app, x0 + 2 * h) - 8 * s.At(app, x0 - h) + s.At(app, x0 - 2 * h),
                12 * h);
}

// ---- the smoothing ---------------------------------------------------------------------

// The new ordinates of the segment's interior points, by point index (0 where unchanged).
using New_Y = std::vector<double>;

// The angle round the contour of point i: 2 pi .. pi along the lower surface, pi .. 0 along
// the upper one. The lower trailing edge has no point before it to tell its surface by.
double Contour_Angle(const Airfoil_Store& st, int i) {
  const double theta = X2Theta(st, i);
  return i == 1 ? 2 * Pi - theta : theta;
}

// A segment round the leading edge, fitted against the contour angle.
void Smooth_Round_Nose(App& app, int S, int E, int L, New_Y& out) {
  const Airfoil_Store& st = app.st;
  const int slot = st.Airfoil;
  const auto& Y = st.Foil_Y[slot];
  std::vector<double> theta, y;
  for (int i = E; i >= S; --i) {
    theta.push_back(Contour_Angle(st, i));
    y.push_back(Y[i]);
  }
  const Spline all = Free_End_Spline(app, theta, y);
  const std::size_t n = theta.size();
  const double first = One_Sided_Slope(app, all, theta[0], theta[1] - theta[0], +1);
  const double last = One_Sided_Slope(app, all, theta[n - 1], theta[n - 1] - theta[n - 2], -1);

  std::vector<double> kept_theta, kept_y;
  for (int i = E; i >= S; --i) {
    if (i == S || i == E || i == L || st.Point_Selected[i]) {
      kept_theta.push_back(Contour_Angle(st, i));
      kept_y.push_back(Y[i]);
    }
  }
  const Spline kept = Clamped_Spline(app, kept_theta, kept_y, first, last);
  for (int i = S + 1; i <= E - 1; ++i) {
    if (i != L && !st.Point_Selected[i]) out[i] = kept.At(app, Contour_Angle(st, i));
  }
}

// A segment on one surface, fitted against x with the surface's own slopes at its ends.
void Smooth_On_Surface(App& app, int S, int E, int L, New_Y& out) {
  const Airfoil_Store& st = app.st;
  const int slot = st.Airfoil;
  const int N = st.Foil_Data_Count[slot];
  const auto& X = st.Foil_X[slot];
  const auto& Y = st.Foil_Y[slot];
  const bool upper = E > L;

  // The whole surface from the leading edge, x rising.
  std::vector<double> xs, ys;
  if (upper) {
    for (int i = L; i <= N; ++i) {
      xs.push_back(X[i]);
      ys.push_back(Y[i]);
    }
  } else {
    for (int i = L; i >= 1; --i) {
      xs.push_back(X[i]);
      ys.push_back(Y[i]);
    }
  }
  const Spline surface = Free_End_Spline(app, xs, ys);

  // The segment's end with the smaller x, and the one with the larger x.
  const int low_end = upper ? S : E;
  const int high_end = upper ? E : S;
  auto slope_at = [&](int e) {
    const bool own_end = upper ? (e == L || e == N) : (e == 1 || e == L);
    if (own_end) {
      const int inside = e == S ? S + 1 : E - 1;
      const double h = std::max(std::fabs(X[inside] - X[e]), Least_End_Step);
      return One_Sided_Slope(app, surface, X[e], h, e == low_end ? +1 : -1);
    }
    return Central_Slope(app, surface, X[e], std::fabs(X[e + 1] - X[e - 1]) / 2);
  };
  const double low_slope = slope_at(low_end);
  const double high_slope = slope_at(high_end);

  std::vector<double> kept_x{X[low_end]}, kept_y{Y[low_end]};
  const int step = upper ? 1 : -1;
  for (int i = low_end + step; i != high_end; i += step) {
    if (st.Point_Selected[i]) {
      kept_x.push_back(X[i]);
      kept_y.push_back(Y[i]);
    }
  }
  kept_x.push_back(X[high_end]);
  kept_y.push_back(Y[high_end]);
  const Spline kept = Clamped_Spline(app, kept_x, kept_y, low_slope, high_slope);
  for (int i = S + 1; i <= E - 1; ++i) {
    if (!st.Point_Selected[i]) out[i] = kept.At(app, X[i]);
  }
}

// Steps 1 to 3 of Smooth. Returns true when the points moved.
bool Smooth_Segment(App& app) {
  bool moved = false;
  Dumping(app, "Smooth", [&] {
    Airfoil_Store& st = app.st;
    const int slot = st.Airfoil;
    st.Smooth_Undo = Copy_Shape(st, slot);
    st.Error_Flag = false;
    const int N = st.Foil_Data_Count[slot];
    const int S = st.Segment_Start;
    const int E = st.Segment_End;
    if (S < 1 || E > N || E - S < 2) return;  // no segment of three points to smooth
    const int L = Leading_Edge_Point(st, slot);

    New_Y y(static_cast<std::size_t>(N) + 1, 0.0);
    if (S < L && L < E) {
      Smooth_Round_Nose(app, S, E, L, y);
    } else {
      Smooth_On_Surface(app, S, E, L, y);
    }
    // A spline that failed has written its own report; the shape stays as it was.
    if (st.Error_Flag) return;
    for (int i = S + 1; i <= E - 1; ++i) Checked(y[i]);
    for (int i = S + 1; i <= E - 1; ++i) {
      if (!st.Point_Selected[i] && !(S < L && L < E && i == L)) st.Foil_Y[slot][i] = y[i];
    }
    moved = true;
  });
  return moved;
}

// "Undo": the shape before the last Smooth, recomputed.
void Undo_Click(App& app) {
  Airfoil_Store& st = app.st;
  SmoothUndoLast(app);
  if (st.Error_Flag) {
    st.Foil_Data_Count[st.Airfoil] = 0;
    Clear_Main_View(app);
    return;
  }
  Redraw_Or_Clear(app);
  Enable(app.win, true, false, false, true);
}

void Accept_Click(App& app) {
  Airfoil_Store& st = app.st;
  st.Dialog_OK = true;
  st.Point_Selected.fill(false);
  st.Segment_Start = 0;
  st.Segment_End = 0;
  Redraw_Or_Clear(app);
  Enable(app.win, false, false, false, true);
  app.win.Option_Button_Enabled[Smooth_Button_OK] = true;
}

// "Cancel" (restore = true) or "OK": smoothing ends and the slot is analysed in full.
void Finish(App& app, bool restore) {
  Airfoil_Store& st = app.st;
  const int slot = st.Airfoil;
  if (!restore) st.Dialog_OK = true;
  Leave_Smoothing(app);
  if (restore) {
    Clear_Main_View(app);
    Put_Back(st, slot, st.Smooth_Entry);
  }
  st.mnuShowAirfoilPoints = st.Smooth_Show_Points;
  Reset_Flap_State(st, slot);
  Reset_Modify_State(st, slot);
  Airfoil_Calculation_Option(app);
}

}  // namespace

void mnuSmooth_Click(App& app) {
  Airfoil_Store& st = app.st;
  if (st.Segment_Select_Mode) return;
  bool remembered = false;
  const bool done = Guarded(app, "mnuSmooth_Click", [&] {
    if (!st.Current_Filled()) {
      app.services.Message(std::string(msg::No_Airfoil_To_Modify));
      return;
    }
    const int slot = st.Airfoil;
    st.Segment_Select_Mode = true;
    st.Smooth_Show_Points = st.mnuShowAirfoilPoints;
    remembered = true;
    st.mnuShowAirfoilPoints = true;
    Tick_Velocity_View(st);
    Show_Buttons(app.win);
    st.Smooth_Entry = Copy_Shape(st, slot);
    st.Smooth_Undo = st.Smooth_Entry;
    Clear_Selection(st);
    app.win.Display_Results_Visible = false;
    Clear_Main_View(app);
    const double w = app.picture.Scale_Width();
    const double h = app.picture.Scale_Height();
    st.View_Scale = 0.95 * w;
    st.View_X0 = 0.5 * w;
    st.View_Y0 = st.Placement_Chord * h;
    Calculate_Smooth(app);
    Redraw_Or_Clear(app);
  });
  if (!done) {
    Leave_Smoothing(app);
    if (remembered) st.mnuShowAirfoilPoints = st.Smooth_Show_Points;
  }
}

void OptionButton_Click(App& app, int index) {
  Airfoil_Store& st = app.st;
  Main_Window_State& win = app.win;
  if (index < 0 || index >= Button_Count || !st.Segment_Select_Mode) return;
  if (!win.Option_Button_Visible[index] || !win.Option_Button_Enabled[index]) return;
  Dumping(app, "SmoothUndoLast", [&] {
    switch (index) {
      case Smooth_Button_Smooth:
        Smooth(app);
        Enable(win, false, true, true, true);
        break;
      case Smooth_Button_Undo:
        Undo_Click(app);
        break;
      case Smooth_Button_Accept:
        Accept_Click(app);
        break;
      case Smooth_Button_Cancel:
        Finish(app, true);
        break;
      case Smooth_Button_OK:
        Finish(app, false);
        break;
      default:
        break;
    }
  });
}

void Smooth(App& app) {
  if (Smooth_Segment(app)) Calculate_Smooth(app);
  Redraw_Or_Clear(app);
}

void Calculate_Smooth(App& app) {
  Dumping(app, "Calculate_Smooth", [&] {
    Airfoil_Store& st = app.st;
    const int slot = st.Airfoil;
    Store_Run work(app, {slot});
    engine::Panel_Model& model = work.models[0];
    try {
      work.run.Error_Flag = false;
      engine::Panel_Setup(model);
      engine::Matrix_Setup(model);
    } catch (const engine::Engine_Error& error) {
      work.Failed(error);
      return;
    }
    const int N = model.N();
    std::vector<double> r(static_cast<std::size_t>(N) + 3, 0.0);
    std::vector<double> g(static_cast<std::size_t>(N) + 3, 0.0);
    for (int i = 0; i <= st.Num_Alpha; ++i) {
      engine::Angle_Result& angle = work.sections[0].Angles[static_cast<std::size_t>(i)];
      for (int j = 1; j <= N - 1; ++j) r[static_cast<std::size_t>(j)] = std::sin(model.Panel_Angle[j] - angle.AoA);
      int ier = 0;
      engine::LU_Solve(model.Factors, g, r, ier);
      if (ier == 1) {
        work.Sync();
        app.services.Message(msg::No_Solution());
        return;
      }
      for (int j = 1; j <= N; ++j) angle.Gamma[j] = Checked(g[static_cast<std::size_t>(j)]);
      engine::Velocity_Pressure(model, angle, work.run);
    }
    work.Sync();
  });
}

void SmoothUndoLast(App& app) {
  Dumping(app, "SmoothUndoLast", [&] {
    Airfoil_Store& st = app.st;
    Put_Back(st, st.Airfoil, st.Smooth_Undo);
    Calculate_Smooth(app);
  });
}

}  // namespace corvane
