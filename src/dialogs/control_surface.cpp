/*
 * Runs the control-surface dialog. It copies the slot's points and flap settings for Cancel and
 * builds the rear-part splines once into work_. After that, each slider move, label click or type
 * choice becomes stored hinge values, a new deflected contour and a preview. The sliders hold
 * integer thousandths of the chord, or tenths of a degree with the sign reversed for the angle.
 * The labels format those values, and most handlers read the stored values back from the labels,
 * so the slot carries the labels' rounding. loading_ and splines_ok_ gate the recomputations, and
 * Draw_Hinge is the preview drawn when a contour was laid.
 */
#include "dialogs/control_surface.h"

#include <algorithm>
#include <cmath>

#include "core/dialog_values.h"
#include "core/errors.h"
#include "core/format.h"
#include "core/help.h"
#include "core/messages.h"
#include "core/output_surface.h"
#include "core/services.h"
#include "core/typed_entry.h"
#include "display/airfoil_draw.h"
#include "display/main_view.h"
#include "generators/control_surface_contour.h"

namespace corvane {

Control_Surface_Dialog::Control_Surface_Dialog(App& app) : app_(app) {}

void Control_Surface_Dialog::Form_Load() {
  Airfoil_Store& st = app_.st;
  const int slot = st.Airfoil;
  snapshot_ = Slot_Snapshot::Take(st, slot);
  // Has_Undeflected and the undeflected points are kept too, so Cancel also undoes the undeflected
  // copy made just below.
  flap_snapshot_ = {st.Hinge_X[slot],          st.BreakPoint_X[slot],      st.Hinge_Y[slot],
                    st.Flap_Angle[slot],       st.Flap_Type[slot],         st.Has_Undeflected[slot],
                    st.Undeflected_Count[slot], st.Undeflected_X[slot],    st.Undeflected_Y[slot]};
  // Recompute does nothing until loading_ is cleared at the end, after every control has been set
  // from the slot.
  loading_ = true;

  // A slot that already has an undeflected copy keeps it; only a slot without one copies its
  // current outline.
  if (!st.Has_Undeflected[slot]) {
    st.Undeflected_X[slot] = st.Foil_X[slot];
    st.Undeflected_Y[slot] = st.Foil_Y[slot];
    st.Undeflected_Count[slot] = st.Foil_Data_Count[slot];
    st.Has_Undeflected[slot] = true;
  }

  st.Error_Flag = false;
  splines_ok_ = Build_Surface_Splines(app_, work_);
  if (!splines_ok_) {
    // The airfoil stays as it was: nothing has been deflected yet.
    app_.services.Message(msg::Control_Surface_Spline_Failed());
    // Cancel_Click puts back both snapshots and closes; Error_Flag is cleared after it, so the
    // spline failure leaves the flag false.
    Cancel_Click();
    st.Error_Flag = false;
    return;
  }

  Output_Surface& picture = app_.picture;
  st.View_Scale = 0.95 * picture.Scale_Width();
  st.View_X0 = picture.Scale_Width() / 2;
  st.View_Y0 = picture.Scale_Height() / 2;

  const double chord = st.Chord[slot];
  // A stored type outside 1 .. Type_Count is pulled to the nearest end and written back, so 0
  // becomes 1.
  type_ = std::clamp<int>(st.Flap_Type[slot], 1, Type_Count);
  st.Flap_Type[slot] = static_cast<std::int16_t>(type_);
  // The slot's Hinge_X is read here as a chord fraction: 0.75 times 1000 gives 750 for the slider.
  // The next three lines turn the stored values into lengths about mid-chord, e.g. with chord 4,
  // (0.75 - 0.5) * 4 = 1.
  Show_Hinge_X(Bar_Position(hinge_x_bar_, st.Hinge_X[slot] * 1000));
  // Only the labels are refreshed here; the break-point and hinge-height sliders are set from the
  // slot further down, and only for the types that show them.
  Show_BreakPoint(break_point_bar_.Value);
  Show_Hinge_Y(hinge_y_bar_.Value);
  st.Hinge_X[slot] = (st.Hinge_X[slot] - 0.5) * chord;
  st.BreakPoint_X[slot] = (st.BreakPoint_X[slot] - 0.5) * chord;
  st.Hinge_Y[slot] = st.Hinge_Y[slot] * chord;
  // The range must be set before the angle so that the clamp in Show_Angle uses this type's
  // limits.
  Set_Angle_Range();
  // Angle to slider is (30 - angle) * 10, so 10 degrees gives 200, and Show_Angle reads back (300
  // - 200) / 10 = 10.0.
  Show_Angle(Bar_Position(angle_bar_, (30 - st.Flap_Angle[slot]) * 10));
  if (type_ == flap::Frise_Top) Show_BreakPoint(X_Position(break_point_bar_, st.BreakPoint_X[slot]));
  // The slider counts downward: a stored height of -0.05 * chord gives position 50, shown as
  // "-0.050".
  if (Hinge_Y_Visible()) Show_Hinge_Y(Bar_Position(hinge_y_bar_, -st.Hinge_Y[slot] / chord * 1000));

  loading_ = false;
  Recompute();
}

// ---- Controls --------------------------------------------------------------------------

void Control_Surface_Dialog::Show_Hinge_X(int value) {
  // Clamping keeps slider and label in range: 950 becomes 900 and shows "0.900".
  hinge_x_bar_.Value = std::clamp(value, hinge_x_bar_.Min, hinge_x_bar_.Max);
  hinge_xc_ = Format(hinge_x_bar_.Value / 1000.0, "0.000");
}

void Control_Surface_Dialog::Show_Hinge_Y(int value) {
  hinge_y_bar_.Value = std::clamp(value, hinge_y_bar_.Min, hinge_y_bar_.Max);
  hinge_yc_ = Format((0.0 - hinge_y_bar_.Value) / 1000, "0.000");
}

void Control_Surface_Dialog::Show_BreakPoint(int value) {
  break_point_bar_.Value = std::clamp(value, break_point_bar_.Min, break_point_bar_.Max);
  break_point_xc_ = Format(break_point_bar_.Value / 1000.0, "0.000");
}

bool Control_Surface_Dialog::Show_Angle(int value) {
  Airfoil_Store& st = app_.st;
  const double before = st.Flap_Angle[st.Airfoil];
  angle_bar_.Value = std::clamp(value, angle_bar_.Min, angle_bar_.Max);
  angle_ = Format((300 - angle_bar_.Value) / 10.0, "0.0");
  // Flap_Angle is read back from the label, so it carries the label's rounding to a tenth of a
  // degree. Comparing it with the old value tells callers whether a clamp or a new range moved it.
  st.Flap_Angle[st.Airfoil] = Shown_Value(angle_);
  return st.Flap_Angle[st.Airfoil] != before;
}

void Control_Surface_Dialog::Set_Angle_Range() {
  // The simple flap only goes down, to 60 degrees; the others 30 degrees either way.
  angle_bar_.Min = type_ == flap::Simple_Flap ? 300 : 0;
  angle_bar_.Max = type_ == flap::Simple_Flap ? 900 : 600;
}

int Control_Surface_Dialog::X_Position(const Scroll_Bar_State& bar, double x) const {
  const Airfoil_Store& st = app_.st;
  // Inverse of the stored form (x/c - 0.5) * chord: with chord 4, x = 1 gives (0.25 + 0.5) * 1000
  // = 750.
  return Bar_Position(bar, (x / st.Chord[st.Airfoil] + 0.5) * 1000);
}

// ---- Recomputation ---------------------------------------------------------------------

void Control_Surface_Dialog::Recompute() {
  // Nothing is recomputed while Form_Load sets the controls, or when the splines could not be
  // built.
  if (loading_ || !splines_ok_) return;
  // A hinge location that yields a height moves the hinge-height slider to it; without one, the
  // slider stays where it is.
  if (const auto position = Calculate_Hinge_Location(app_, work_)) Show_Hinge_Y(*position);
  Apply_Hinge();
}

// The contour of the chosen hinge type, previewed when it was laid.
void Control_Surface_Dialog::Apply_Hinge() {
  Apply_Hinge_Type(app_, work_);
  if (work_.Laid) Draw_Hinge(app_, work_);
}

void Control_Surface_Dialog::Frise_Adjustment() {
  Airfoil_Store& st = app_.st;
  const int slot = st.Airfoil;
  const auto x = Frise_Break_Point(app_, work_);
  // When no break point is found, the slider and the stored value stay unchanged.
  if (!x) return;
  Show_BreakPoint(std::min(X_Position(break_point_bar_, *x), hinge_x_bar_.Value));
  st.BreakPoint_X[slot] = (Shown_Value(break_point_xc_) - 0.5) * st.Chord[slot];
  // The hinge location is recomputed for the new break point; any height it returns is not shown
  // here.
  Calculate_Hinge_Location(app_, work_);
}

// ---- Events ----------------------------------------------------------------------------

void Control_Surface_Dialog::Hinge_X_Bar_Change(int value) {
  Quietly([&] {
    Airfoil_Store& st = app_.st;
    const int slot = st.Airfoil;
    const double chord = st.Chord[slot];
    Show_Hinge_X(value);
    // Stored from the label, so position 723 stores (0.723 - 0.5) * chord.
    st.Hinge_X[slot] = (Shown_Value(hinge_xc_) - 0.5) * chord;
    // The break point never lies aft of the hinge: it comes along.
    if (type_ == flap::Frise_Top && hinge_x_bar_.Value < break_point_bar_.Value) {
      Show_BreakPoint(hinge_x_bar_.Value);
      st.BreakPoint_X[slot] = (Shown_Value(break_point_xc_) - 0.5) * chord;
    }
    Recompute();
  });
}

void Control_Surface_Dialog::BreakPoint_X_Bar_Change(int value) {
  Quietly([&] {
    Airfoil_Store& st = app_.st;
    const int slot = st.Airfoil;
    // A position aft of the hinge is cut back to the hinge's position.
    Show_BreakPoint(std::min(value, hinge_x_bar_.Value));
    st.BreakPoint_X[slot] = (Shown_Value(break_point_xc_) - 0.5) * st.Chord[slot];
    Recompute();
  });
}

void Control_Surface_Dialog::Hinge_Y_Bar_Change(int value) {
  Quietly([&] {
    Airfoil_Store& st = app_.st;
    const int slot = st.Airfoil;
    Show_Hinge_Y(value);
    // The label is zero or negative, so the stored height is zero or negative for every slider
    // position.
    st.Hinge_Y[slot] = Shown_Value(hinge_yc_) * st.Chord[slot];
    Recompute();
  });
}

void Control_Surface_Dialog::Rotation_Angle_Bar_Change(int value) {
  Quietly([&] {
    // Unlike the other sliders, an angle change reruns Calculate_Hinge_Location only through
    // Frise_Adjustment.
    Show_Angle(value);
    if (loading_ || !splines_ok_) return;
    if (type_ == flap::Frise_Top && Deflection(app_.st) < 0) Frise_Adjustment();
    Apply_Hinge();
  });
}

void Control_Surface_Dialog::Type_Click(int type) {
  Quietly([&] {
    // Indexes outside 1 .. Type_Count are ignored.
    if (type < 1 || type > Type_Count) return;
    Airfoil_Store& st = app_.st;
    const int slot = st.Airfoil;
    const double chord = st.Chord[slot];
    type_ = type;
    st.Flap_Type[slot] = static_cast<std::int16_t>(type);
    // A new range moves a deflection outside it to its nearest end.
    Set_Angle_Range();
    // Going from the simple flap at 500 to a Frise type with range 0 .. 600 keeps 500. Going the
    // other way, 200 is pulled up to 300 (zero degrees) and angle_changed is true.
    const bool angle_changed = Show_Angle(angle_bar_.Value);
    if (type == flap::Frise_Top) {
      // The break point is first pulled to the hinge in stored lengths, then held to at most the
      // hinge slider position, then stored from its label.
      if (st.BreakPoint_X[slot] >= st.Hinge_X[slot]) st.BreakPoint_X[slot] = st.Hinge_X[slot];
      Show_BreakPoint(std::min(X_Position(break_point_bar_, st.BreakPoint_X[slot]), hinge_x_bar_.Value));
      st.BreakPoint_X[slot] = (Shown_Value(break_point_xc_) - 0.5) * chord;
    }
    // Types 6 and 7 take their height from the hinge-height label; the others leave Hinge_Y as it
    // is before Calculate_Hinge_Location.
    if (Hinge_Y_Visible()) st.Hinge_Y[slot] = Shown_Value(hinge_yc_) * chord;
    // Without splines the new settings are stored but no contour is laid.
    if (!splines_ok_) return;
    if (const auto position = Calculate_Hinge_Location(app_, work_)) Show_Hinge_Y(*position);
    if (angle_changed && type == flap::Frise_Top && Deflection(st) < 0) Frise_Adjustment();
    Apply_Hinge();
  });
}

void Control_Surface_Dialog::Hinge_Xc_Click() {
  Quietly([&] {
    // A typed 0.7234 becomes slider position 723 and then follows the same path as a drag.
    if (const auto value = Typed_Entry(app_, "x/c", 0.4, 0.9, "0.4 and 0.9.")) {
      Hinge_X_Bar_Change(static_cast<int>(std::lround(*value * 1000)));
    }
  });
}

void Control_Surface_Dialog::BreakPoint_Xc_Click() {
  Quietly([&] {
    if (!BreakPoint_Visible()) return;
    if (const auto value = Typed_Entry(app_, "x/c", 0.4, 0.9, "0.4 and 0.9.")) {
      BreakPoint_X_Bar_Change(static_cast<int>(std::lround(*value * 1000)));
    }
  });
}

void Control_Surface_Dialog::Hinge_Yc_Click() {
  Quietly([&] {
    if (!Hinge_Y_Visible()) return;
    // y/c is negated for the slider: -0.05 gives 50.
    if (const auto value = Typed_Entry(app_, "y/c", -0.2, 0, "-0.2 and 0.")) {
      Hinge_Y_Bar_Change(static_cast<int>(std::lround(*value * -1000)));
    }
  });
}

void Control_Surface_Dialog::OK_Click() {
  app_.st.Dialog_OK = true;
  Close();
}

void Control_Surface_Dialog::Cancel_Click() {
  Airfoil_Store& st = app_.st;
  const int slot = st.Airfoil;
  st.Dialog_OK = false;
  // The preview is cleared before the points and settings of the opening are put back.
  Clear_Main_View(app_);
  snapshot_.Restore(st, slot);
  const Flap_Snapshot& f = flap_snapshot_;
  st.Hinge_X[slot] = f.Hinge_X;
  st.BreakPoint_X[slot] = f.BreakPoint_X;
  st.Hinge_Y[slot] = f.Hinge_Y;
  st.Flap_Angle[slot] = f.Flap_Angle;
  st.Flap_Type[slot] = f.Flap_Type;
  st.Has_Undeflected[slot] = f.Has_Undeflected;
  st.Undeflected_Count[slot] = f.Undeflected_Count;
  st.Undeflected_X[slot] = f.Undeflected_X;
  st.Undeflected_Y[slot] = f.Undeflected_Y;
  Close();
}

void Control_Surface_Dialog::mnuHelp_Click() {
  Guarded(app_, "mnuHelp_Click", [&] { Open_Help(app_, "HelpControl.htm"); });
}

void Draw_Hinge(App& app, const Hinge_Work& w) {
  Guarded(app, "Draw_Hinge", [&] {
    const Airfoil_Store& st = app.st;
    const int slot = st.Airfoil;
    Clear_Main_View(app);
    Airfoil_Draw(app, 0, app.picture);
    const int radius = st.Screen_Symbol_Size;
    Point_Mark(app, st.Hinge_X[slot], st.Hinge_Y[slot], radius, 0, 0, 255);
    if (st.Flap_Type[slot] == flap::Frise_Top) {
      // The break point is marked where the Lower spline of work_ places BreakPoint_X.
      const Plane_Point b = w.Lower.Point_At(app, st.BreakPoint_X[slot]);
      Point_Mark(app, b.x, b.y, radius, 0, 0, 255);
    }
  });
}

}  // namespace corvane
