#include "dialogs/mean_line.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "analysis/spline.h"
#include "core/dialog_values.h"
#include "core/errors.h"
#include "core/format.h"
#include "core/help.h"
#include "core/messages.h"
#include "core/output_surface.h"
#include "core/services.h"
#include "core/typed_entry.h"
#include "dialogs/naca_4_5.h"
#include "dialogs/naca_6_7.h"
#include "dialogs/naca_section.h"
#include "display/main_view.h"
#include "generators/camber_draw.h"

namespace corvane {

namespace {

constexpr int Refinement_Passes = 1000;
constexpr double Refinement_Tolerance = 1e-20;
// A sweep whose last pass still moved the camber line by more than this (relative to the
// station spacing, per full move) has not settled.
constexpr double Settled_Change = 1e-9;
// The smallest part of the full move a restarted sweep takes.
constexpr double Smallest_Part = 1.0 / 64;
// A lower point this far (chord fractions) beyond the ends of the lower surface means the
// sweep runs away.
constexpr double Divergence_Margin = 0.5;
constexpr double Smallest_End_Step = 0.00001;
constexpr double Camber_Point_Floor = 1e-10;  // where a camber point ahead of the nose goes
constexpr RGB Station_Line{204, 204, 204};

// The bars' centre: no lift, no camber.
constexpr int Lift_Bar_Zero = 1000;

// The camber line, half-thickness and lower partner points at stations 1 .. U.
struct Split {
  explicit Split(int stations)
      : xc(static_cast<std::size_t>(stations) + 1), yc(xc.size()), t(xc.size()), low_x(xc.size()), low_y(xc.size()) {}
  std::vector<double> xc, yc, t, low_x, low_y;
};

enum class Refinement { Settled, Ran_Away, Spline_Failed };

std::string Lift_Label(bool six_digit, int value) {
  return six_digit ? Format((value - Lift_Bar_Zero) / 1000.0, "#0.000") : Format((value - Lift_Bar_Zero) / 100.0, "#0.00");
}

std::string Line_Label(bool six_digit, int value) {
  return six_digit ? Format(value / 100.0, "#0.00") : Format(value, "#0");
}

}  // namespace

Mean_Line_Dialog::Mean_Line_Dialog(App& app) : app_(app) {
  for (int j = 1; j <= Mean_Lines; ++j) {
    design_lift_bar_[j] = {0, 2000, Lift_Bar_Zero, 1, 25};
    mean_line_bar_[j] = {0, 100, 0, 1, 10};
  }
}

std::string Mean_Line_Dialog::Design_Lift_Frame() const {
  return six_digit_ ? "Design Lift Coefficient" : "Maximum Displacement";
}

std::string Mean_Line_Dialog::MeanLine_Frame() const {
  return six_digit_ ? "Mean Line Designation " : "Chordwide Postion Of Maximum";
}

void Mean_Line_Dialog::Form_Load() {
  Airfoil_Store& st = app_.st;
  const int slot = st.Airfoil;
  // Taken first, so that Cancel can always put the slot back.
  show_points_ = st.mnuShowAirfoilPoints;
  snapshot_ = Slot_Snapshot::Take(st, slot);
  prepared_ = false;
  ok_enabled_ = false;
  Dumping(app_, "Form10.Form_Load", [&] {
    st.mnuShowAirfoilPoints = false;
    if (st.MeanLine_Base_Kept[slot] && Kept_Shape_Fits()) {
      Load_Rebuilt_Points();
    } else {
      st.MeanLine_Base_Kept[slot] = false;
      st.MeanLine_Base_Name[slot] = st.Airfoil_Name[slot];
      if (!Prepare_Airfoil()) {
        st.Error_Flag = false;
        return;
      }
      st.MeanLine_Base_Kept[slot] = true;
    }
    prepared_ = true;
    six_digit_ = st.MeanLine_Six_Digit[slot];
    for (int j = 1; j <= Mean_Lines; ++j) {
      six_cl_[j] = st.MeanLine_Design_Cl[slot][j];
      six_a_[j] = st.MeanLine_A[slot][j];
      four_camber_[j] = st.MeanLine_Camber[slot][j];
      four_position_[j] = st.MeanLine_Position[slot][j];
    }
    Show_Type_Settings();
    Calculate();
  });
}

// A slot that kept its extraction holds the airfoil rebuilt from it, 2U - 1 points.
bool Mean_Line_Dialog::Kept_Shape_Fits() const {
  const int n = app_.st.Foil_Data_Count[app_.st.Airfoil];
  return n % 2 == 1 && n >= 3 && (n + 1) / 2 <= Max_Stations;
}

void Mean_Line_Dialog::Load_Rebuilt_Points() {
  const Airfoil_Store& st = app_.st;
  const int slot = st.Airfoil;
  const int n = st.Foil_Data_Count[slot];
  const double chord = st.Chord[slot];
  for (int k = 1; k <= n; ++k) {
    x_[k] = Divide(st.Foil_X[slot][k], chord) + 0.5;
    y_[k] = Divide(st.Foil_Y[slot][k], chord);
  }
  stations_ = (n + 1) / 2;
}

// The bars and labels of the chosen type from the slot's remembered settings.
void Mean_Line_Dialog::Show_Type_Settings() {
  const Airfoil_Store& st = app_.st;
  const int slot = st.Airfoil;
  for (int j = 1; j <= Mean_Lines; ++j) {
    Scroll_Bar_State& lift = design_lift_bar_[j];
    Scroll_Bar_State& line = mean_line_bar_[j];
    if (six_digit_) {
      lift.Value = Bar_Position(lift, st.MeanLine_Design_Cl[slot][j] * 1000 + Lift_Bar_Zero);
      line.Value = Bar_Position(line, st.MeanLine_A[slot][j] * 100);
    } else {
      lift.Value = Bar_Position(lift, st.MeanLine_Camber[slot][j] * 100 + Lift_Bar_Zero);
      line.Value = Bar_Position(line, st.MeanLine_Position[slot][j]);
    }
    design_lift_[j] = Lift_Label(six_digit_, lift.Value);
    mean_line_[j] = Line_Label(six_digit_, line.Value);
  }
}

void Mean_Line_Dialog::Remember_Type_Settings(bool six_digit) {
  Airfoil_Store& st = app_.st;
  const int slot = st.Airfoil;
  for (int j = 1; j <= Mean_Lines; ++j) {
    if (six_digit) {
      st.MeanLine_Design_Cl[slot][j] = six_cl_[j];
      st.MeanLine_A[slot][j] = six_a_[j];
    } else {
      st.MeanLine_Camber[slot][j] = four_camber_[j];
      st.MeanLine_Position[slot][j] = four_position_[j];
    }
  }
}

void Mean_Line_Dialog::Base_Click(Base base) {
  Quietly([&] {
    if (!prepared_) return;
    base_ = base;
    Calculate();
  });
}

void Mean_Line_Dialog::Current_Airfoil_Click() { Base_Click(Base::Current_Airfoil); }

void Mean_Line_Dialog::Thickness_Distribution_Click() { Base_Click(Base::Thickness_Distribution); }

void Mean_Line_Dialog::Type_Click(bool six_digit) {
  Quietly([&] {
    if (!prepared_ || six_digit == six_digit_) return;
    Airfoil_Store& st = app_.st;
    st.MeanLine_Six_Digit[st.Airfoil] = six_digit;
    Remember_Type_Settings(six_digit_);
    six_digit_ = six_digit;
    Show_Type_Settings();
    Calculate();
  });
}

void Mean_Line_Dialog::Six_Digit_Click() { Type_Click(true); }

void Mean_Line_Dialog::Four_Digit_Click() { Type_Click(false); }

void Mean_Line_Dialog::Design_Lift_Bar_Change(int j, int value) {
  Quietly([&] {
    if (!prepared_) return;
    Scroll_Bar_State& bar = design_lift_bar_[j];
    bar.Value = Clamped(bar, value);
    design_lift_[j] = Lift_Label(six_digit_, bar.Value);
    Calculate();
  });
}

void Mean_Line_Dialog::MeanLine_Bar_Change(int j, int value) {
  Quietly([&] {
    if (!prepared_) return;
    Scroll_Bar_State& bar = mean_line_bar_[j];
    bar.Value = Clamped(bar, value);
    mean_line_[j] = Line_Label(six_digit_, bar.Value);
    Calculate();
  });
}

void Mean_Line_Dialog::Design_Lift_Click(int j) {
  Quietly([&] {
    if (!prepared_) return;
    const Scroll_Bar_State& bar = design_lift_bar_[j];
    if (six_digit_) {
      if (const auto cl = Typed_Entry(app_, "Design Lift Coefficient", -1, 1, "-1 and 1.")) {
        Design_Lift_Bar_Change(j, Bar_Position(bar, *cl * 1000 + Lift_Bar_Zero));
      }
    } else if (const auto camber = Typed_Entry(app_, "Maximum Displacement", -10, 10, "-10 and 10.")) {
      Design_Lift_Bar_Change(j, Bar_Position(bar, *camber * 100 + Lift_Bar_Zero));
    }
  });
}

void Mean_Line_Dialog::MeanLine_Click(int j) {
  Quietly([&] {
    if (!prepared_) return;
    const Scroll_Bar_State& bar = mean_line_bar_[j];
    if (six_digit_) {
      if (const auto a = Typed_Entry(app_, "Mean Line Designation", 0, 1, "0 and 1.")) {
        MeanLine_Bar_Change(j, Bar_Position(bar, *a * 100));
      }
    } else if (const auto position = Typed_Entry(app_, "Chordwide Postion Of Maximum", 0, 100, "0 and 100.")) {
      MeanLine_Bar_Change(j, Bar_Position(bar, *position));
    }
  });
}

void Mean_Line_Dialog::OK_Click() {
  if (!ok_enabled_) return;
  Airfoil_Store& st = app_.st;
  const int slot = st.Airfoil;
  st.Dialog_OK = true;
  st.MeanLine_Six_Digit[slot] = six_digit_;
  Remember_Type_Settings(true);
  Remember_Type_Settings(false);
  const int n = Point_Count();
  const double chord = st.Chord[slot];
  for (int k = 1; k <= n; ++k) {
    st.Foil_X[slot][k] = (x_[k] - 0.5) * chord;
    st.Foil_Y[slot][k] = y_[k] * chord;
  }
  st.Foil_Data_Count[slot] = static_cast<std::int16_t>(n);
  st.Airfoil_Name[slot] = name_label_;
  st.mnuShowAirfoilPoints = show_points_;
  Close();
}

void Mean_Line_Dialog::Cancel_Click() {
  Airfoil_Store& st = app_.st;
  const int slot = st.Airfoil;
  st.Dialog_OK = false;
  st.MeanLine_Base_Kept[slot] = false;
  Clear_Main_View(app_);
  st.mnuShowAirfoilPoints = show_points_;
  snapshot_.Restore(st, slot);
  // The slot is as it was, so nothing that went wrong meanwhile is a reason to empty it.
  st.Error_Flag = false;
  Close();
}

void Mean_Line_Dialog::mnuHelp_Click() {
  Guarded(app_, "mnuHelp_Click", [&] { Open_Help(app_, "HelpMeanLine.htm"); });
}

bool Mean_Line_Dialog::Prepare_Airfoil() {
  bool prepared = false;
  Dumping(app_, "Form10.Prepare_Airfoil", [&] {
    Airfoil_Store& st = app_.st;
    const int slot = st.Airfoil;
    Clear_Main_View(app_);
    st.Error_Flag = false;

    // The unit-chord copy of the slot's points.
    const int n = st.Foil_Data_Count[slot];
    const double chord = st.Chord[slot];
    std::vector<double> x(static_cast<std::size_t>(n) + 1), y(static_cast<std::size_t>(n) + 1);
    for (int k = 1; k <= n; ++k) {
      x[static_cast<std::size_t>(k)] = Divide(st.Foil_X[slot][k], chord) + 0.5;
      y[static_cast<std::size_t>(k)] = Divide(st.Foil_Y[slot][k], chord);
    }
    auto X = [&](int k) { return x[static_cast<std::size_t>(k)]; };
    auto Y = [&](int k) { return y[static_cast<std::size_t>(k)]; };

    // The leading edge L ends the run of falling x that starts at the lower trailing edge.
    int L = n;
    for (int k = 1; k < n; ++k) {
      if (!(X(k + 1) < X(k))) {
        L = k;
        break;
      }
    }
    const int U = n - L + 1;
    if (U < 2) Raise(err::Invalid_Argument);  // no upper surface
    if (U > Max_Stations) Raise(err::Subscript);
    if (Y(L) != 0) {
      const double shift = Y(L);
      for (double& v : y) v -= shift;
    }

    // The lower surface y_l(x), x increasing: a free-end spline gives the end slopes of the
    // clamped spline used from here on.
    const auto size = static_cast<std::size_t>(L) + 1;
    std::vector<double> lower_x(size), lower_y(size), free_end(size), clamped(size);
    for (int i = 1; i <= L; ++i) {
      lower_x[static_cast<std::size_t>(i)] = X(L - i + 1);
      lower_y[static_cast<std::size_t>(i)] = Y(L - i + 1);
    }
    Free_End_Spline_Coefficients(app_, L, lower_x, lower_y, free_end);
    if (!st.Error_Flag) {
      const auto last = static_cast<std::size_t>(L);
      const double first_step = std::max(lower_x[2] - lower_x[1], Smallest_End_Step);
      const double last_step = std::max(lower_x[last] - lower_x[last - 1], Smallest_End_Step);
      const double first_slope = End_Slope(app_, L, lower_x, lower_y, free_end, Spline_End::First, first_step);
      const double last_slope = End_Slope(app_, L, lower_x, lower_y, free_end, Spline_End::Last, last_step);
      if (!st.Error_Flag) Clamped_Spline_Coefficients(app_, L, lower_x, lower_y, first_slope, last_slope, clamped);
    }
    if (st.Error_Flag) {
      app_.services.Message(msg::Mean_Line_Spline_Failed());
      return;
    }
    auto lower_surface = [&](double at) { return Spline_Fit(app_, L, lower_x, lower_y, clamped, at); };

    // Stations: 1 the leading edge, U the middle of the trailing edge, and in between each
    // upper point U + s - 1 paired with a lower point first taken at the same x.
    auto upper_x = [&](int s) { return X(L + s - 1); };
    auto upper_y = [&](int s) { return Y(L + s - 1); };
    Split first(U);
    first.xc[1] = X(L);
    first.yc[1] = 0;
    first.t[1] = 0;
    first.xc[static_cast<std::size_t>(U)] = (X(1) + X(n)) / 2;
    first.yc[static_cast<std::size_t>(U)] = (Y(1) + Y(n)) / 2;
    first.t[static_cast<std::size_t>(U)] = (Y(n) - Y(1)) / 2;
    for (int s = 2; s < U; ++s) {
      const auto i = static_cast<std::size_t>(s);
      first.low_x[i] = upper_x(s);
      first.low_y[i] = lower_surface(upper_x(s));
      first.xc[i] = upper_x(s);
      first.yc[i] = (upper_y(s) + first.low_y[i]) / 2;
      first.t[i] = (upper_y(s) - first.low_y[i]) / 2;
    }
    if (st.Error_Flag) {
      app_.services.Message(msg::Mean_Line_Points_Too_Close());
      return;
    }

    // Each lower point slides along the lower surface until the line to its upper partner
    // stands square to the camber line, whose direction at a station is that of the chord
    // between its neighbours; stations are swept from the trailing edge forward. Near a
    // finely spaced nose the full move overshoots and the sweep swings or runs away; it is
    // then started again moving each lower point only part of the way, which settles on the
    // same split.
    const double lowest_x = lower_x[1] - Divergence_Margin;
    const double highest_x = lower_x[static_cast<std::size_t>(L)] + Divergence_Margin;
    auto refine = [&](Split& split, double part) {
      double largest = 0;
      for (int pass = 1; pass <= Refinement_Passes; ++pass) {
        largest = 0;
        for (int s = U - 1; s >= 2; --s) {
          const auto i = static_cast<std::size_t>(s);
          const double dx = split.xc[i + 1] - split.xc[i - 1];
          const double dy = split.yc[i + 1] - split.yc[i - 1];
          const double sine = Divide(dy, std::hypot(dx, dy));
          const double target = split.xc[i] + split.t[i] * sine;
          const double moved_x = part == 1 ? target : split.low_x[i] + part * (target - split.low_x[i]);
          if (!(moved_x >= lowest_x && moved_x <= highest_x)) return Refinement::Ran_Away;
          const double moved_y = lower_surface(moved_x);
          const double previous = split.yc[i];
          split.low_x[i] = moved_x;
          split.low_y[i] = moved_y;
          split.xc[i] = (upper_x(s) + moved_x) / 2;
          split.yc[i] = (upper_y(s) + moved_y) / 2;
          split.t[i] = std::hypot(upper_x(s) - moved_x, upper_y(s) - moved_y) / 2;
          const double change = std::abs(previous - split.yc[i]);
          if (change != 0) largest = std::max(largest, Divide(change, std::abs(split.xc[i] - split.xc[i - 1])));
        }
        if (st.Error_Flag) return Refinement::Spline_Failed;
        if (!(largest > Refinement_Tolerance)) break;
      }
      return largest / part <= Settled_Change ? Refinement::Settled : Refinement::Ran_Away;
    };
    Split split = first;
    Refinement outcome = refine(split, 1);
    for (double part = 0.5; outcome == Refinement::Ran_Away && part >= Smallest_Part; part /= 2) {
      split = first;
      outcome = refine(split, part);
    }
    if (outcome != Refinement::Settled) {
      app_.services.Message(msg::Mean_Line_Points_Too_Close());
      return;
    }
    auto& xc = split.xc;
    auto& yc = split.yc;
    auto& t = split.t;
    auto at = [](std::vector<double>& v, int s) -> double& { return v[static_cast<std::size_t>(s)]; };

    // The leading-edge station too: the foremost point of a cambered section may lie ahead
    // of x = 0.
    for (int s = 1; s < U; ++s) {
      if (at(xc, s) < 0) {
        at(xc, s) = Camber_Point_Floor;
        app_.services.Message(msg::Camber_Point_Ahead_Of_Leading_Edge());
      }
    }

    for (int s = 1; s <= U; ++s) {
      st.Camber_X[slot][s] = at(xc, s);
      st.Camber_Y[slot][s] = at(yc, s);
      st.Half_Thickness[slot][s] = at(t, s);
    }

    // The airfoil to rebuild: the trailing-edge points and the leading edge stay, the upper
    // points too until the rebuild lays them off again, the lower points where the
    // refinement left them.
    stations_ = U;
    x_[1] = X(1);
    y_[1] = Y(1);
    x_[U] = X(L);
    y_[U] = Y(L);
    x_[2 * U - 1] = X(n);
    y_[2 * U - 1] = Y(n);
    for (int s = 2; s < U; ++s) {
      x_[U + s - 1] = upper_x(s);
      y_[U + s - 1] = upper_y(s);
      x_[U - s + 1] = at(split.low_x, s);
      y_[U - s + 1] = at(split.low_y, s);
    }
    prepared = true;
  });
  return prepared;
}

void Mean_Line_Dialog::Calculate() {
  ok_enabled_ = false;
  Dumping(app_, "Form10.Calculate", [&] {
    Airfoil_Store& st = app_.st;
    const int slot = st.Airfoil;
    Clear_Main_View(app_);
    if (!prepared_) return;
    const int U = stations_;

    // The settings of the chosen type, as the labels show them.
    Line_Values lift{}, line{};
    for (int j = 1; j <= Mean_Lines; ++j) {
      lift[j] = Shown_Value(design_lift_[j]);
      line[j] = Shown_Value(mean_line_[j]);
      (six_digit_ ? six_cl_ : four_camber_)[j] = lift[j];
      (six_digit_ ? six_a_ : four_position_)[j] = line[j];
    }

    // The name: the base name and each added line that adds something.
    std::string added;
    for (int j = 1; j <= Mean_Lines; ++j) {
      if (lift[j] == 0) continue;
      added += six_digit_ ? A_Mean_Line_Designation(lift[j], line[j]) : Four_Digit_Designation(lift[j], line[j]);
    }
    std::string name = st.MeanLine_Base_Name[slot];
    if (!added.empty()) name += " " + added;
    if (base_ == Base::Thickness_Distribution) name = "Profile " + name;

    // The new camber line at the stations (chord fractions).
    const auto& camber_x = st.Camber_X[slot];
    Checked_Array<double, Camber_Dim> yc{};
    yc[1] = 0;
    yc[U] = st.Camber_Y[slot][U];
    for (int s = 2; s < U; ++s) {
      const double x = camber_x[s];
      double sum = base_ == Base::Current_Airfoil ? st.Camber_Y[slot][s] : 0;
      for (int j = 1; j <= Mean_Lines; ++j) {
        if (lift[j] == 0) continue;
        if (six_digit_) {
          sum += A_Mean_Line(x, Guarded_A_Value(line[j]), lift[j], Log_Floor);
        } else {
          sum += Four_Digit_Mean_Line(x, lift[j] / 100, line[j] / 100);
        }
      }
      yc[s] = Checked(sum);
    }

    // The half-thickness laid off square to the new camber line.
    Point_Array px = x_, py = y_;
    for (int s = 2; s < U; ++s) {
      const double theta = ATAN3(yc[s + 1] - yc[s - 1], camber_x[s + 1] - camber_x[s - 1]);
      const double t = st.Half_Thickness[slot][s];
      px[U + s - 1] = Checked(camber_x[s] - t * std::sin(theta));
      py[U + s - 1] = Checked(yc[s] + t * std::cos(theta));
      px[U - s + 1] = Checked(camber_x[s] + t * std::sin(theta));
      py[U - s + 1] = Checked(yc[s] - t * std::cos(theta));
    }

    const Thin_Airfoil_Values theory = Theodorsen_Values(camber_x, yc, U);

    x_ = px;
    y_ = py;
    camber_ = yc;
    name_label_ = name;
    theoretical_cl_ = Format(theory.Ideal_Cl, "0.000");
    theoretical_cm_ = Format(theory.Ideal_Cm, "0.000");
    design_zero_lift_ = Format(theory.Zero_Lift_Angle, "0.000");
    ok_enabled_ = true;
    Draw_Preview();
  });
}

void Mean_Line_Dialog::Draw_Preview() {
  Airfoil_Store& st = app_.st;
  Output_Surface& picture = app_.picture;
  Set_Preview_Geometry(app_);
  picture.Set_Draw_Width(st.Screen_Airfoil_Width);
  auto X = [&](int k) { return (x_[k] - 0.5) * st.View_Scale + st.View_X0; };
  auto Y = [&](int k) { return -y_[k] * st.View_Scale + st.View_Y0; };
  const int n = Point_Count();
  for (int k = 1; k < n; ++k) picture.Line(X(k), Y(k), X(k + 1), Y(k + 1), Black);
  const int U = stations_;
  for (int s = 2; s < U; ++s) picture.Line(X(U - s + 1), Y(U - s + 1), X(U + s - 1), Y(U + s - 1), Station_Line);
  const auto& camber_x = st.Camber_X[st.Airfoil];
  CamberDraw(app_, std::span<const double>(camber_x.data(), camber_x.size()),
             std::span<const double>(camber_.data(), camber_.size()), U);
}

}  // namespace corvane
