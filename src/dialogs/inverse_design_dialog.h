// File > "Inverse Design ...": the window "Create An Airfoil". The user shapes a new airfoil
// for the current slot by moving bars that set the design's velocity distribution; after
// every change the solver meets the closure conditions again and the window draws, on its
// own picture, the velocity at the displayed angle of attack and (with Continuous display)
// the airfoil. OK hands the new 91-point airfoil to the main window; Cancel puts back the
// slot's previous airfoil (the design itself keeps its changes).
//
// The logic lives in four files: this class's opening, closing and the solver's recovery
// paths (inverse_design_dialog.cpp); the bars and segments (inverse_design_bars.cpp); the
// menus (inverse_design_menus.cpp); the two drawings (inverse_design_drawing.cpp).
#pragma once

#include <string>
#include <string_view>

#include "core/app.h"
#include "core/dialog.h"
#include "core/errors.h"
#include "core/output_surface.h"
#include "core/slot_snapshot.h"
#include "core/window_state.h"
#include "inverse_design/design_parameters.h"
#include "inverse_design/inverse_solver.h"

namespace corvane {

// A picture that keeps nothing: the drawings run on it (and compute their labels) until the
// window's own picture is there.
class Unseen_Picture : public Output_Surface {
 public:
  Surface_Kind Kind() const override { return Surface_Kind::Chart_Picture; }
  void Clear() override { x_ = y_ = 0; }
  double Scale_Width() const override { return 0; }
  double Scale_Height() const override { return 0; }
  void Set_Draw_Width(int pixels) override { width_ = pixels; }
  int Draw_Width() const override { return width_; }
  void Set_Fore_Color(RGB color) override { fore_ = color; }
  RGB Fore_Color() const override { return fore_; }
  void Line(double, double, double x2, double y2) override { x_ = x2, y_ = y2; }
  void Line(double, double, double x2, double y2, RGB) override { x_ = x2, y_ = y2; }
  void Circle(double, double, double, RGB) override {}
  double Current_X() const override { return x_; }
  double Current_Y() const override { return y_; }
  void Set_Current_X(double x) override { x_ = x; }
  void Set_Current_Y(double y) override { y_ = y; }
  double Text_Width(const std::string&) const override { return 0; }
  double Text_Height(const std::string&) const override { return 0; }
  void Print(const std::string&) override { x_ = 0; }
  void Set_Font_Size(double points) override { font_size_ = points; }
  double Font_Size() const override { return font_size_; }
  void Set_Font_Bold(bool) override {}

 private:
  int width_ = 1;
  RGB fore_{};
  double x_ = 0, y_ = 0, font_size_ = 8;
};

class Inverse_Design_Dialog : public Modal_Dialog {
 public:
  static constexpr int Segments = 6;  // per surface, numbered 1 (leading edge) .. 6
  // The size the window's picture is laid out with, in pixels: high enough for the airfoil,
  // drawn 95 % of the width long with its chord at seven eighths of the height.
  static constexpr int Picture_Width = 620, Picture_Height = 440;
  // The window stands this far below the main window's top (twips), against its right edge.
  static constexpr int Top_Offset_Twips = 80;

  explicit Inverse_Design_Dialog(App& app);
  std::string Caption() const override { return "Create An Airfoil"; }

  // Opening: keeps the slot for Cancel, lays the 91-node grid into the slot, sets the bars,
  // meets the closure conditions, builds the airfoil and takes it as the last good design.
  void Form_Load() override;

  // The window's picture has its size: the drawings go there from now on (drawn at once).
  void Picture_Resize(Output_Surface& picture);
  // The window's picture is gone with the window.
  void Picture_Gone() { picture_ = nullptr; }

  // ---- Controls ----
  const std::string& Airfoil_Name() const { return airfoil_name_; }
  int Segment() const { return segment_; }  // the option button selected, 1 .. 6
  const Scroll_Bar_State& Chord_Location_Bar() const { return chord_location_bar_; }
  const Scroll_Bar_State& Slope_Bar() const { return slope_bar_; }
  const Scroll_Bar_State& Pressure_Recovery_Magnitude_Bar() const { return recovery_magnitude_bar_; }
  const Scroll_Bar_State& Pressure_Recovery_Slope_Bar() const { return recovery_slope_bar_; }
  const Scroll_Bar_State& End_V_Bar() const { return end_v_bar_; }
  const Scroll_Bar_State& End_Slope_Bar() const { return end_slope_bar_; }
  const Scroll_Bar_State& Alpha_Adjust_Bar() const { return alpha_adjust_bar_; }
  // Value labels.
  const std::string& Chord_X() const { return chord_x_; }
  const std::string& Slope_Degree() const { return slope_degree_; }
  const std::string& Pressure_Recovery_Magnitude() const { return recovery_magnitude_; }
  const std::string& Entry_Slope() const { return entry_slope_; }
  const std::string& End_Magnitude() const { return end_magnitude_; }
  const std::string& Trailing_Edge_Slope() const { return trailing_edge_slope_; }
  const std::string& A_O_A_Display() const { return aoa_display_; }
  const std::string& Lift() const { return lift_; }
  const std::string& Pitch() const { return pitch_; }
  const std::string& Thickness_Label() const { return thickness_; }
  // Check marks of the menus.
  bool Upper_Surface() const { return upper_edited_; }
  bool Lower_Surface() const { return !upper_edited_; }
  bool Trailing_Edge_Adjustment() const { return app_.st.TrailingEdgeAdjust_Option; }
  bool Leading_Edge_Adjustment() const { return !app_.st.TrailingEdgeAdjust_Option; }
  bool Continuous_Display() const { return app_.st.ContinuousDisplay_Option; }
  bool Symmetric() const { return app_.st.Symmetric_Create_Option; }
  bool Continuous_Slope() const { return app_.st.ContinuousSlope_Option; }
  bool Default_Symmetric_Checked() const { return default_symmetric_checked_; }
  bool Default_Nonsymmetric_Checked() const { return default_nonsymmetric_checked_; }

  // ---- Window state ----
  bool Bars_Live() const { return bars_live_; }
  bool Parameters_Changed() const { return parameters_changed_; }
  bool Segment_Highlight() const { return segment_highlight_; }
  bool Recovery_Highlight() const { return recovery_highlight_; }
  const Inverse_Solver& Solver() const { return solver_; }
  // The parameter index k of the selected segment on the edited surface.
  int Segment_Index() const { return upper_edited_ ? 7 - segment_ : 6 + segment_; }

  // ---- Events ----
  void Airfoil_Name_Change(const std::string& text);
  // The option buttons "1" .. "6".
  void Segment_Click(int segment);
  void Chord_Location_Bar_Change(int value);
  void Slope_Bar_Change(int value);
  void Pressure_Recovery_Magnitude_Bar_Change(int value);
  void Pressure_Recovery_Slope_Bar_Change(int value);
  void End_V_Bar_Change(int value);
  void End_Slope_Bar_Change(int value);
  void Alpha_Adjust_Bar_Change(int value);
  void Create_Button_Click();
  void Restore_Previous_Click();
  void UpdateCalcs_Click();  // "OK"
  void Cancel_Click();
  // File menu.
  void mnuFileOpen_Click();
  void mnuFileSave_Click();
  void mnuAirfoilDefault1_Click();  // "Default Symmetric"
  void mnuAirfoilDefault2_Click();  // "Default Non-symmetric"
  // Options menu.
  void mnuUpperSurface_Click();
  void mnuLowerSurface_Click();
  void mnuTrailingEdge_Click();
  void mnuLeadingEdge_Click();
  void mnuContinuousDisplay_Click();
  void mnuSymmetric_Click();
  void mnuContinuousSlope_Click();
  void mnuHelp_Click();

  // ---- Operations the events share (each safe to call on its own) ----
  // Sets every bar and label from the design for the edited surface and segment; a bar that
  // moves runs its handler. Afterwards the bars are live and the design counts as changed.
  void Update_Bars();
  // The current slot's design into Last_Good_Parameters, and back.
  void Save_Parameters();
  void Restore_Parameters();
  // After a velocity distribution that no airfoil can have: Retry restores the last good
  // design, Cancel starts again from Default Symmetric with every option on.
  void CreateErrorRestore();
  // Mirrors the edited surface onto the other one.
  void Symmetric_Option_Selected();
  // The closure after a change, then the display step.
  void Satisfy_Convergence();
  // The common end of the segment bars and of the recovery and end-slope bars.
  void Segment_Changed();
  void Recovery_Changed();
  // Velocity, coordinates, drawing and, when not symmetric, one leading-edge alignment step.
  void Create_Airfoil();
  // The window's two drawings.
  void Velocity_Draw();
  void New_Airfoil_Draw();

 private:
  Airfoil_Store& st() { return app_.st; }
  Inverse_Design_Parameters& Params() { return app_.st.Design[app_.st.Airfoil]; }
  Closure_Settings Settings() const;
  Output_Surface& Picture() { return picture_ != nullptr ? *picture_ : unseen_; }

  // Runs an event: failures end it (reported with the routine's standard message when it
  // names one), and a design abandoned meanwhile closes the window as Cancel does.
  template <class F>
  void Event(std::string_view routine, F&& body);

  // Recovery paths of the solver. Each returns false when the operation must stop.
  bool Recover(Solver_Status status);
  void Velocity_Profile_Failed();
  void Invalid_Contour(const std::string& message);
  void Start_Again_From_Default_Symmetric();
  bool Build_Velocity();
  bool Generate();
  // Builds the velocity and the coordinates of the design as it stands and draws them.
  void Build_And_Draw();
  // What follows a closure: the airfoil with Continuous display, else only the velocity.
  void Display_Step();
  void Redraw();
  void Set_Bars();
  void Show_Labels();
  // Shows the values a closure moved on their bars and labels, without running handlers.
  void Show_Closure_Values();
  // Sets a bar by program: a bar that moves runs its handler.
  void Program_Set(Scroll_Bar_State& bar, double value, void (Inverse_Design_Dialog::*handler)(int));
  int Chord_Bar_Value(int theta) const;
  double Recovery_Magnitude() const;
  void Load_Sample(bool symmetric);
  void Open_Parameter_File();
  void Save_Parameter_File();
  void Close_Window();
  // Cancel: the slot's airfoil as it was when the window opened, the window closed.
  void Put_Back_And_Close();
  // Clears the abandon flag and puts the slot back.
  void Abandon_Design();

  App& app_;
  Inverse_Solver solver_;
  Slot_Snapshot snapshot_;
  Output_Surface* picture_ = nullptr;
  Unseen_Picture unseen_;
  int event_depth_ = 0;
  int recovery_depth_ = 0;
  bool airfoil_shown_ = false;

  std::string airfoil_name_;
  int segment_ = 1;
  bool upper_edited_ = true;
  bool default_symmetric_checked_ = false;
  bool default_nonsymmetric_checked_ = false;
  bool bars_live_ = false;
  bool parameters_changed_ = false;
  bool segment_highlight_ = false;
  bool recovery_highlight_ = false;

  Scroll_Bar_State chord_location_bar_{2, 47, 5, 1, 1};
  Scroll_Bar_State slope_bar_{0, 16000, 8000, 1, 25};
  Scroll_Bar_State recovery_magnitude_bar_{0, 30000, 15000, 10, 100};
  Scroll_Bar_State recovery_slope_bar_{0, 30000, 15000, 100, 1000};
  Scroll_Bar_State end_v_bar_{0, 9999, 2500, 1, 100};
  Scroll_Bar_State end_slope_bar_{0, 2000, 1000, 1, 50};
  Scroll_Bar_State alpha_adjust_bar_{0, 2800, 2000, 1, 25};

  std::string chord_x_, slope_degree_, recovery_magnitude_, entry_slope_, end_magnitude_, trailing_edge_slope_;
  std::string aoa_display_, lift_, pitch_, thickness_;
};

template <class F>
void Inverse_Design_Dialog::Event(std::string_view routine, F&& body) {
  if (event_depth_ > 0) {  // an event run by another one: the outer event reports
    body();
    return;
  }
  ++event_depth_;
  try {
    body();
  } catch (const Reported_Failure&) {
    // Already reported in CreationErrors.txt.
  } catch (const std::exception& e) {
    if (!routine.empty()) Show_Standard_Error(app_, Error_Number(e), routine);
  }
  --event_depth_;
  // A design abandoned in an invalid-result question: the window closes, and the slot keeps
  // the airfoil it held before.
  if (app_.st.Error_Flag) Abandon_Design();
}

}  // namespace corvane
