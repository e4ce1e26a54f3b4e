// Edit > "Control Surface Modeling ...": the "Control Surface" dialog, which deflects the rear
// part of the current airfoil about a hinge of one of seven types and previews the deflected
// airfoil on the main view. The slot keeps a copy of its undeflected airfoil, from which
// every deflection starts.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/app.h"
#include "core/dialog.h"
#include "core/slot_snapshot.h"
#include "core/window_state.h"
#include "generators/control_surface_geometry.h"

namespace corvane {

class Control_Surface_Dialog : public Modal_Dialog {
 public:
  // The seven option buttons of the "Hinge Type" frame, index = Flap_Type - 1.
  struct Type_Option {
    std::string_view Group;  // the group caption, empty for the simple flap
    std::string_view Caption;
  };
  static constexpr int Type_Count = 7;
  static constexpr std::array<Type_Option, Type_Count> Type_Options{{
      {"Simple hinge", "Top surface"},
      {"Simple hinge", "Bottom surface"},
      {"Simple hinge", "Centerline"},
      {"Frise", "Top surface"},
      {"Frise", "Bottom surface"},
      {"Frise", "Variable y/c"},
      {"", "SImple Flap"},
  }};

  explicit Control_Surface_Dialog(App& app);

  std::string Caption() const override { return "Control Surface"; }

  // Opening: the Cancel snapshot, the undeflected copy if the slot has none, the splines,
  // the controls from the slot's settings, then the deflected airfoil and its preview. When
  // the rear part cannot be splined the user is told and the dialog closes, changing nothing.
  void Form_Load() override;

  // ---- Controls ----
  const Scroll_Bar_State& Hinge_X_Bar() const { return hinge_x_bar_; }
  const Scroll_Bar_State& Hinge_Y_Bar() const { return hinge_y_bar_; }
  const Scroll_Bar_State& BreakPoint_X_Bar() const { return break_point_bar_; }
  const Scroll_Bar_State& Rotation_Angle_Bar() const { return angle_bar_; }
  // The value labels: x/c and the break point "0.000", y/c "0.000" (zero or negative), the
  // deflection in degrees "0.0".
  const std::string& Hinge_Xc() const { return hinge_xc_; }
  const std::string& Hinge_Yc() const { return hinge_yc_; }
  const std::string& BreakPoint_Xc() const { return break_point_xc_; }
  const std::string& Angle() const { return angle_; }
  // The hinge-height controls show for types 6 and 7, the break-point controls for type 4.
  bool Hinge_Y_Visible() const { return type_ == flap::Frise_Variable || type_ == flap::Simple_Flap; }
  bool BreakPoint_Visible() const { return type_ == flap::Frise_Top; }
  // The selected type, 1 .. 7.
  int Type_Selected() const { return type_; }

  // ---- Events ----
  void Hinge_X_Bar_Change(int value);
  void Hinge_Y_Bar_Change(int value);
  void BreakPoint_X_Bar_Change(int value);
  void Rotation_Angle_Bar_Change(int value);
  void Type_Click(int type);
  // Clicks on the value labels: a typed value within range moves the slider.
  void Hinge_Xc_Click();
  void Hinge_Yc_Click();
  void BreakPoint_Xc_Click();
  void OK_Click();
  void Cancel_Click();
  void mnuHelp_Click();

  // The working data (splines, junctions), for inspection.
  const Hinge_Work& Work() const { return work_; }

 private:
  // What Cancel puts back besides the points and the name.
  struct Flap_Snapshot {
    double Hinge_X = 0, BreakPoint_X = 0, Hinge_Y = 0, Flap_Angle = 0;
    std::int16_t Flap_Type = 0;
    bool Has_Undeflected = false;
    std::int16_t Undeflected_Count = 0;
    Point_Array Undeflected_X{}, Undeflected_Y{};
  };

  void Recompute();
  void Apply_Hinge();
  void Show_Hinge_X(int value);
  void Show_Hinge_Y(int value);
  void Show_BreakPoint(int value);
  // Sets the angle slider, its label and Flap_Angle; true when the angle changed.
  bool Show_Angle(int value);
  void Set_Angle_Range();
  void Frise_Adjustment();
  // The slider position of a stored x (feet about mid-chord).
  int X_Position(const Scroll_Bar_State& bar, double x) const;

  App& app_;
  Hinge_Work work_;
  Slot_Snapshot snapshot_;
  Flap_Snapshot flap_snapshot_;
  bool loading_ = false;   // the controls are being set: no recomputation
  bool splines_ok_ = false;
  Scroll_Bar_State hinge_x_bar_{400, 900, 500, 1, 10};
  Scroll_Bar_State hinge_y_bar_{0, Hinge_Height_Steps, 0, 1, 10};
  Scroll_Bar_State break_point_bar_{400, 900, 400, 1, 10};
  Scroll_Bar_State angle_bar_{0, 600, 300, 1, 50};
  std::string hinge_xc_;
  std::string hinge_yc_;
  std::string break_point_xc_;
  std::string angle_;
  int type_ = flap::Simple_Top;
};

// The preview: the current slot's outline at zero angle on a cleared main view, the hinge as
// a blue circle and, for the Frise top-surface type, the break point as a second one.
void Draw_Hinge(App& app, const Hinge_Work& w);

}  // namespace corvane
