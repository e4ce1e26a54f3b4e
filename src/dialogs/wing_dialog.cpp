#include "dialogs/wing_dialog.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "analysis/spline.h"
#include "core/constants.h"
#include "core/dialog_values.h"
#include "core/errors.h"
#include "core/format.h"
#include "core/help.h"
#include "core/messages.h"
#include "core/output_surface.h"
#include "core/runtime_error.h"
#include "core/services.h"
#include "core/slots.h"
#include "core/typed_entry.h"
#include "core/view_geometry.h"
#include "dialogs/flight_entries.h"
#include "display/main_view.h"
#include "viscous/atmosphere.h"
#include "viscous/wing_geometry.h"

namespace corvane {

namespace {

constexpr int Root = 0, MAC = 1, Tip = 2;
constexpr RGB Grey{128, 128, 128};
// Root and tip with x stations closer than this (in chord units) count as identically
// spaced: stations read from one file differ by rounding only once stored at two chords.
constexpr double Same_Station = 1e-9;

double Two_Pi() { return 2 * Pi; }

// The airfoils loaded: the filled slots from slot 0 on, within Num_Airfoil.
int Airfoils_Loaded(const Airfoil_Store& st) {
  const int in_use = std::clamp<int>(st.Num_Airfoil, 0, Slot_Count);
  int n = 0;
  while (n < in_use && st.Slot_Filled(n)) ++n;
  return n;
}

// A section's points, count and name copied into another slot.
void Copy_Section(Airfoil_Store& st, int from, int to) {
  st.Foil_Data_Count[to] = st.Foil_Data_Count[from];
  st.Foil_X[to] = st.Foil_X[from];
  st.Foil_Y[to] = st.Foil_Y[from];
  st.Chord[to] = st.Chord[from];
  st.Airfoil_Name[to] = st.Airfoil_Name[from];
}

bool Same_Stations(const Airfoil_Store& st, int a, int b) {
  const int n = st.Foil_Data_Count[a];
  if (n != st.Foil_Data_Count[b]) return false;
  for (int k = 1; k <= n; ++k) {
    if (std::fabs(st.Foil_X[a][k] - st.Foil_X[b][k]) > Same_Station) return false;
  }
  return true;
}

// The angle round the section of point k (x in chord units): theta = arccos(2x - 1), taken
// as 2 pi - theta on the lower surface (point 1, the lower trailing edge, and wherever x falls
// from the previous point), so that it runs from 2 pi at the lower trailing edge through pi
// at the leading edge to 0 at the upper trailing edge.
double Section_Theta(const Point_Array& x, int k) {
  double theta = std::acos(std::clamp(2 * x[k] - 1, -1.0, 1.0));
  if (k == 1 || x[k] < x[k - 1]) theta = Two_Pi() - theta;
  return theta;
}

}  // namespace

Wing_Dialog::Wing_Dialog(App& app) : app_(app) {}

void Wing_Dialog::Form_Load() {
  Airfoil_Store& st = app_.st;
  saved_dialog_ok_ = st.Dialog_OK;
  saved_num_airfoil_ = st.Num_Airfoil;
  saved_wing_span_ = st.WingSpan;
  saved_gross_weight_ = st.GrossWeight;
  saved_max_speed_ = st.MaxSpeed;
  saved_washout_ = st.Washout;
  const int loaded = Airfoils_Loaded(st);
  saved_.Open(st);
  try {
    Open(loaded);
  } catch (...) {
    Restore_All();
    throw;
  }
}

void Wing_Dialog::Open(int loaded) {
  Airfoil_Store& st = app_.st;
  if (loaded == 0) {
    Restore_All();
    st.Dialog_OK = false;
    Close();
    return;
  }
  Output_Surface& picture = app_.picture;
  Clear_Main_View(app_);
  st.View_Scale = 0.95 * picture.Scale_Width();
  st.View_X0 = picture.Scale_Width() / 2;
  st.View_Y0 = 7 * picture.Scale_Height() / 8;
  st.Num_Airfoil = 3;

  if (!Fill_Sections(loaded)) {
    app_.services.Message(msg::Wing_Spline_Failed());
    Restore_All();
    Clear_Main_View(app_);
    st.Dialog_OK = false;
    Close();
    return;
  }

  root_name_ = "Root: " + st.Airfoil_Name[Root];
  tip_name_ = "Tip: " + st.Airfoil_Name[Tip];
  // The tip bar as it stands; the root then keeps it from standing higher.
  st.Chord[Tip] = tip_chord_.Set(tip_chord_.Position_Of_Feet(st.Chord[Tip]));
  Set_Root_Chord(root_chord_.Position_Of_Feet(st.Chord[Root]));
  Set_Max_Speed(Bar_Position(max_speed_bar_, 10 * Miles_Per_Hour(st.MaxSpeed)));
  Set_Wing_Span(Bar_Position(wing_span_bar_, 100 * st.WingSpan));
  const double washout = (st.Washout[Tip] - st.Washout[Root]) / st.Deg_To_Rad;
  Set_Incidence(Bar_Position(incidence_bar_, 1000 + 100 * st.Washout[Root] / st.Deg_To_Rad));
  Set_Washout(Bar_Position(washout_bar_, 1000 + 100 * washout));
  Set_Gross_Weight(Bar_Position(gross_weight_bar_, 4400 - st.GrossWeight));
  altitude_frame_.Set(st, altitude_frame_.Position_Of(st.Altitude));
  Update_Geometry();
  Draw_Preview();
}

// Slots 0..2 become root, MAC and tip; tells the user how. False when the MAC section's
// spline could not be built.
bool Wing_Dialog::Fill_Sections(int loaded) {
  Airfoil_Store& st = app_.st;
  Services& services = app_.services;
  if (loaded == 1) {
    Copy_Section(st, Root, MAC);
    Copy_Section(st, Root, Tip);
    mac_source_ = Mac_Source::Root_Copy;
    services.Message(msg::Wing_One_Airfoil(st.Airfoil_Name[Root]));
    return true;
  }
  if (loaded >= 3) {
    mac_source_ = Mac_Source::Given;
    services.Message(msg::Wing_Three_Airfoils(st.Airfoil_Name[Root], st.Airfoil_Name[MAC], st.Airfoil_Name[Tip]));
    return true;
  }
  Copy_Section(st, MAC, Tip);
  st.Airfoil_Name[MAC] = st.Airfoil_Name[Root] + "&" + st.Airfoil_Name[Tip];
  st.Foil_Data_Count[MAC] = st.Foil_Data_Count[Root];
  if (Same_Stations(st, Root, Tip)) {
    mac_source_ = Mac_Source::Interpolated;
  } else {
    mac_source_ = Mac_Source::Spline;
    if (!Fit_Tip_Ordinates()) return false;
  }
  services.Message(msg::Wing_Two_Airfoils(st.Airfoil_Name[Root], st.Airfoil_Name[Tip],
                                          mac_source_ == Mac_Source::Spline));
  return true;
}

// The tip's ordinates at the root's x stations, from a clamped spline of the tip's
// ordinates against the angle round the section. False when the spline cannot be built.
bool Wing_Dialog::Fit_Tip_Ordinates() {
  Airfoil_Store& st = app_.st;
  const int n_tip = st.Foil_Data_Count[Tip];
  const int n_root = st.Foil_Data_Count[Root];
  const Point_Array& tx = st.Foil_X[Tip];
  const Point_Array& ty = st.Foil_Y[Tip];

  // Knots from the upper trailing edge (theta 0) round to the lower one (2 pi), over the
  // points inside the chord. Index 0 is unused.
  std::vector<double> theta{0, 0}, y{0, ty[n_tip]};
  for (int k = n_tip - 1; k >= 1; --k) {
    if (tx[k] < 0 || tx[k] > 1) continue;
    theta.push_back(Section_Theta(tx, k));
    y.push_back(ty[k]);
  }
  // The lower trailing edge closes the loop at 2 pi with its own ordinate.
  if (y.back() != ty[1]) {
    theta.push_back(Two_Pi());
    y.push_back(ty[1]);
  }
  if (theta.back() == 0) theta.back() = Two_Pi();
  const int n = static_cast<int>(theta.size()) - 1;
  if (n < 2) return false;
  for (int i = 2; i <= n; ++i) {
    if (!(theta[i] > theta[i - 1])) return false;
  }

  const bool error_flag = st.Error_Flag;
  bool ok = Quietly([&] {
    const double slope_1 = Divide(y[2] - y[1], theta[2] - theta[1]);
    const double slope_n = Divide(y[n] - y[n - 1], theta[n] - theta[n - 1]);
    std::vector<double> ypp(theta.size(), 0.0);
    Clamped_Spline_Coefficients(app_, n, theta, y, slope_1, slope_n, ypp);
    for (int i = 1; i <= n; ++i) Checked(ypp[i]);
    tip_y_at_root_ = Point_Array{};
    // At the two trailing-edge points the MAC keeps the root's own ordinates.
    tip_y_at_root_[1] = st.Foil_Y[Root][1];
    tip_y_at_root_[n_root] = st.Foil_Y[Root][n_root];
    for (int k = 2; k <= n_root - 1; ++k) {
      tip_y_at_root_[k] = Checked(Spline_Fit(app_, n, theta, y, ypp, Section_Theta(st.Foil_X[Root], k)));
    }
  });
  if (st.Error_Flag && !error_flag) ok = false;
  st.Error_Flag = error_flag;
  return ok;
}

// The MAC section of two airfoils, from root and tip in chord units at the chords now set.
void Wing_Dialog::Rebuild_MAC() {
  Airfoil_Store& st = app_.st;
  if (mac_source_ != Mac_Source::Interpolated && mac_source_ != Mac_Source::Spline) return;
  const double f = MAC_Section_Factor(st.Chord[Root], st.Chord[Tip]);
  const int n = st.Foil_Data_Count[Root];
  st.Foil_Data_Count[MAC] = st.Foil_Data_Count[Root];
  for (int k = 1; k <= n; ++k) {
    const double root_x = st.Foil_X[Root][k];
    const double root_y = st.Foil_Y[Root][k];
    if (mac_source_ == Mac_Source::Interpolated) {
      st.Foil_X[MAC][k] = root_x - (root_x - st.Foil_X[Tip][k]) * f;
      st.Foil_Y[MAC][k] = root_y - (root_y - st.Foil_Y[Tip][k]) * f;
    } else {
      st.Foil_X[MAC][k] = root_x;
      st.Foil_Y[MAC][k] = root_y - (root_y - tip_y_at_root_[k]) * f;
    }
  }
}

void Wing_Dialog::Restore_All() {
  Airfoil_Store& st = app_.st;
  if (!saved_.Opened()) return;
  saved_.Restore(st);
  st.Dialog_OK = saved_dialog_ok_;
  st.Num_Airfoil = saved_num_airfoil_;
  st.WingSpan = saved_wing_span_;
  st.GrossWeight = saved_gross_weight_;
  st.MaxSpeed = saved_max_speed_;
  st.Washout = saved_washout_;
}

// ---- The bars -------------------------------------------------------------------------

// Each chord as shown; a root below the tip pulls the tip down with it, a tip above the root
// pushes the root up.
void Wing_Dialog::Set_Root_Chord(int value) {
  Airfoil_Store& st = app_.st;
  st.Chord[Root] = root_chord_.Set(value);
  if (root_chord_.Bar().Value < tip_chord_.Bar().Value) st.Chord[Tip] = tip_chord_.Set(root_chord_.Bar().Value);
}

void Wing_Dialog::Set_Tip_Chord(int value) {
  Airfoil_Store& st = app_.st;
  st.Chord[Tip] = tip_chord_.Set(value);
  if (tip_chord_.Bar().Value > root_chord_.Bar().Value) st.Chord[Root] = root_chord_.Set(tip_chord_.Bar().Value);
}

void Wing_Dialog::Set_Max_Speed(int value) {
  max_speed_bar_.Value = Bar_Position(max_speed_bar_, value);
  max_speed_mph_ = Format(max_speed_bar_.Value / 10.0, "#0");
  max_speed_fps_ = Format(Feet_Per_Second(Shown_Value(max_speed_mph_)), "0");
}

void Wing_Dialog::Set_Wing_Span(int value) {
  wing_span_bar_.Value = Bar_Position(wing_span_bar_, value);
  wing_span_ = Format(wing_span_bar_.Value / 100.0, "#0.00");
}

void Wing_Dialog::Set_Incidence(int value) {
  Airfoil_Store& st = app_.st;
  incidence_bar_.Value = Bar_Position(incidence_bar_, value);
  incidence_degrees_ = Format((1000 - incidence_bar_.Value) / 100.0, "#0.00");
  st.Washout[Root] = -Shown_Value(incidence_degrees_) * st.Deg_To_Rad;
  if (!washout_degrees_.empty()) st.Washout[Tip] = Shown_Value(washout_degrees_) * st.Deg_To_Rad + st.Washout[Root];
}

void Wing_Dialog::Set_Washout(int value) {
  Airfoil_Store& st = app_.st;
  washout_bar_.Value = Bar_Position(washout_bar_, value);
  washout_degrees_ = Format((washout_bar_.Value - 1000) / 100.0, "#0.00");
  st.Washout[Tip] = Shown_Value(washout_degrees_) * st.Deg_To_Rad + st.Washout[Root];
}

void Wing_Dialog::Set_Gross_Weight(int value) {
  gross_weight_bar_.Value = Bar_Position(gross_weight_bar_, value);
  gross_weight_ = Format(4400 - gross_weight_bar_.Value, "#0");
}

// The MAC chord and twist, the area and aspect ratio labels, and the MAC section of two
// airfoils, from the chords, span and twists now set.
void Wing_Dialog::Update_Geometry() {
  Airfoil_Store& st = app_.st;
  const double root = st.Chord[Root];
  const double tip = st.Chord[Tip];
  const double span = Shown_Value(wing_span_);
  st.Chord[MAC] = MAC_Chord(root, tip);
  st.Washout[MAC] = MAC_Washout(root, tip, st.Washout[Root], st.Washout[Tip]);
  area_label_ = "Wing Area: " + Format(Wing_Area(span, root, tip), "0.0") + " ft^2";
  aspect_label_ = "Aspect Ratio: " + Format(Aspect_Ratio(span, root, tip), "0.0");
  Rebuild_MAC();
}

// The three sections on the main picture, each scaled by its chord against the root's and
// turned by its twist: root and tip black, the MAC grey, and a line through their trailing
// edges (point 1).
void Wing_Dialog::Draw_Preview() {
  Guarded(app_, "Wing_Preview", [&] {
    const Airfoil_Store& st = app_.st;
    Output_Surface& picture = app_.picture;
    Clear_Main_View(app_);
    picture.Set_Draw_Width(st.Screen_Airfoil_Width);
    auto point = [&](int slot, int k) {
      const double scale = Divide(st.Chord[slot], st.Chord[Root]);
      return Map_Point(st, (st.Foil_X[slot][k] - 0.5) * scale, st.Foil_Y[slot][k] * scale, 1, -st.Washout[slot]);
    };
    for (const int slot : {Root, MAC, Tip}) {
      const RGB color = slot == MAC ? Grey : Black;
      for (int k = 1; k < st.Foil_Data_Count[slot]; ++k) {
        const Screen_Point a = point(slot, k);
        const Screen_Point b = point(slot, k + 1);
        picture.Line(a.x, a.y, b.x, b.y, color);
      }
    }
    const Screen_Point root = point(Root, 1), mac = point(MAC, 1), tip = point(Tip, 1);
    picture.Line(root.x, root.y, mac.x, mac.y, Black);
    picture.Line(mac.x, mac.y, tip.x, tip.y, Black);
  });
}

// ---- Events ---------------------------------------------------------------------------

void Wing_Dialog::Root_Chord_Length_Bar_Change(int value) {
  Quietly([&] {
    Set_Root_Chord(value);
    Update_Geometry();
    Draw_Preview();
  });
}

void Wing_Dialog::Tip_Chord_Length_Bar_Change(int value) {
  Quietly([&] {
    Set_Tip_Chord(value);
    Update_Geometry();
    Draw_Preview();
  });
}

void Wing_Dialog::Max_Speed_Bar_Change(int value) {
  Quietly([&] { Set_Max_Speed(value); });
}

void Wing_Dialog::Wing_Span_Bar_Change(int value) {
  Quietly([&] {
    Set_Wing_Span(value);
    Update_Geometry();
  });
}

void Wing_Dialog::Incidence_Bar_Change(int value) {
  Quietly([&] {
    Set_Incidence(value);
    Update_Geometry();
    Draw_Preview();
  });
}

void Wing_Dialog::Washout_Bar_Change(int value) {
  Quietly([&] {
    Set_Washout(value);
    Update_Geometry();
    Draw_Preview();
  });
}

void Wing_Dialog::Gross_Weight_Bar_Change(int value) {
  Quietly([&] { Set_Gross_Weight(value); });
}

void Wing_Dialog::Altitude_Bar_Change(int value) {
  Quietly([&] { altitude_frame_.Set(app_.st, value); });
}

void Wing_Dialog::Root_Inches_Click() {
  Quietly([&] {
    const auto inches = Typed_Entry(app_, "Root Chord (inches)", 2, 120, " 2 inches and 120 inches.");
    if (inches) Root_Chord_Length_Bar_Change(root_chord_.Position_Of_Inches(*inches));
  });
}

void Wing_Dialog::Tip_Inches_Click() {
  Quietly([&] {
    const auto inches = Typed_Entry(app_, "Tip Chord (inches)", 2, 120, " 2 inches and 120 inches.");
    if (inches) Tip_Chord_Length_Bar_Change(tip_chord_.Position_Of_Inches(*inches));
  });
}

void Wing_Dialog::Airfoil_Root_Chord_Click() {
  Quietly([&] {
    const auto feet = Typed_Entry(app_, "Root Chord (feet)", 1.0 / 6, 10, "0.167 feet and 10 feet.");
    if (feet) Root_Chord_Length_Bar_Change(root_chord_.Position_Of_Feet(*feet));
  });
}

void Wing_Dialog::Airfoil_Tip_Chord_Click() {
  Quietly([&] {
    const auto feet = Typed_Entry(app_, "Tip Chord (feet)", 1.0 / 6, 10, "0.167 feet and 10 feet.");
    if (feet) Tip_Chord_Length_Bar_Change(tip_chord_.Position_Of_Feet(*feet));
  });
}

void Wing_Dialog::Max_Speed_MPH_Click() {
  Quietly([&] {
    const auto mph = Typed_Entry(app_, "Maximum Velocity (miles per hour)", 5, 400,
                                 "5 miles per hour and 400 miles per hour.");
    if (mph) Max_Speed_Bar_Change(Bar_Position(max_speed_bar_, *mph * 10));
  });
}

void Wing_Dialog::Max_Speed_FPS_Click() {
  Quietly([&] {
    const auto fps = Typed_Entry(app_, "Maximum Velocity (ft/sec)", 7, 587, "7 ft/sec and 587 ft/sec.");
    if (fps) Max_Speed_Bar_Change(Bar_Position(max_speed_bar_, 10 * Miles_Per_Hour(*fps)));
  });
}

void Wing_Dialog::Wing_Span_Click() {
  Quietly([&] {
    const auto span = Typed_Entry(app_, "Wing Span (feet)", 10, 50, "10 feet and 50 feet.");
    if (span) Wing_Span_Bar_Change(Bar_Position(wing_span_bar_, *span * 100));
  });
}

void Wing_Dialog::Incidence_Degrees_Click() {
  Quietly([&] {
    const auto degrees = Typed_Entry(app_, "Incidence (degrees)", -10, 10, "-10 and 10 degrees.");
    if (degrees) Incidence_Bar_Change(Bar_Position(incidence_bar_, 1000 - 100 * *degrees));
  });
}

void Wing_Dialog::Washout_Degrees_Click() {
  Quietly([&] {
    const auto degrees = Typed_Entry(app_, "Washout (degrees)", -10, 10, "-10 and 10 degrees.");
    if (degrees) Washout_Bar_Change(Bar_Position(washout_bar_, 1000 + 100 * *degrees));
  });
}

void Wing_Dialog::Gross_Weight_Click() {
  Quietly([&] {
    const auto pounds = Typed_Entry(app_, "Gross weight (pounds)", 400, 4000, "400 and 4000 pounds.");
    if (pounds) Gross_Weight_Bar_Change(Bar_Position(gross_weight_bar_, 4400 - *pounds));
  });
}

void Wing_Dialog::Altitude_Click() {
  Quietly([&] {
    const auto feet = Type_Altitude_Feet(app_);
    if (feet) Altitude_Bar_Change(altitude_frame_.Position_Of(*feet));
  });
}

void Wing_Dialog::UpdateCalcs_Click() {
  Quietly([&] {
    Airfoil_Store& st = app_.st;
    // Everything is read before anything is stored, so a label that cannot be read changes nothing.
    const double altitude = Shown_Value(altitude_frame_.Altitude());
    const double root = Shown_Value(root_chord_.Feet());
    const double tip = Shown_Value(tip_chord_.Feet());
    const double span = Shown_Value(wing_span_);
    const double weight = Shown_Value(gross_weight_);
    const double max_speed = Feet_Per_Second(Shown_Value(max_speed_mph_));
    const double mac = MAC_Chord(root, tip);
    if (root <= 0 || tip <= 0) Raise(err::Division_By_Zero);

    st.Altitude = altitude;
    st.Chord[Root] = root;
    st.Chord[MAC] = mac;
    st.Chord[Tip] = tip;
    st.WingSpan = span;
    st.GrossWeight = weight;
    st.MaxSpeed = max_speed;
    // Sections this dialog made are new shapes: no control-surface or mean-line history of
    // the airfoils they replaced, and a file name only where the section is a loaded file.
    if (mac_source_ == Mac_Source::Root_Copy) {
      st.Data_File[MAC] = st.Data_File[Root];
      st.Data_File[Tip] = st.Data_File[Root];
    } else if (mac_source_ != Mac_Source::Given) {
      st.Data_File[Tip] = st.Data_File[MAC];  // the second airfoil, moved to the tip
      st.Data_File[MAC].clear();
    }
    if (mac_source_ != Mac_Source::Given) {
      for (const int slot : {MAC, Tip}) {
        Reset_Flap_State(st, slot);
        Reset_Modify_State(st, slot);
      }
    }
    Points_To_Feet(st);
    st.Dialog_OK = true;
    Close();
  });
}

void Wing_Dialog::Cancel_Click() {
  Quietly([&] {
    Restore_All();
    app_.st.Dialog_OK = false;
    Clear_Main_View(app_);
    Close();
  });
}

void Wing_Dialog::mnuHelp_Click() {
  Quietly([&] { Open_Help(app_, "HelpWing.htm"); });
}

}  // namespace corvane
