// The inverse design window: opening, OK and Cancel, Create and Restore, and the paths by
// which the window recovers from a design the solver cannot use.
#include "dialogs/inverse_design_dialog.h"

#include <cmath>

#include "core/format.h"
#include "core/lifecycle.h"
#include "core/messages.h"
#include "core/services.h"

namespace corvane {

namespace {

// Counts how deep the window is in restoring a design: a design that fails again while
// the last good one is being rebuilt must not ask again and again.
class Depth {
 public:
  // Scoped counter: recovery_depth_ goes back down when the scope ends, even when a
  // Reported_Failure unwinds through it.
  explicit Depth(int& depth) : depth_(depth) { ++depth_; }
  ~Depth() { --depth_; }
  // Not copyable, so one scope can never decrement the count twice.
  Depth(const Depth&) = delete;
  Depth& operator=(const Depth&) = delete;

 private:
  int& depth_;
};

}  // namespace

Inverse_Design_Dialog::Inverse_Design_Dialog(App& app) : app_(app), solver_(app) {}

Closure_Settings Inverse_Design_Dialog::Settings() const {
  // The fields are, in order: the symmetric option, the trailing-edge option, and whether the
  // upper surface is edited. Every closure call passes them.
  return {app_.st.Symmetric_Create_Option, app_.st.TrailingEdgeAdjust_Option, upper_edited_};
}

void Inverse_Design_Dialog::Form_Load() {
  Event("Form13.Form_Load", [&] {
    Airfoil_Store& s = st();
    const int slot = s.Airfoil;
    solver_.Profile_Failed = false;
    // The snapshot is taken before the grid overwrites the slot's points, so Cancel brings back
    // the airfoil the slot held on opening.
    snapshot_ = Slot_Snapshot::Take(s, slot);
    // The 91 nodes of the circle become the slot's points.
    s.Foil_Data_Count[slot] = Design_Nodes;
    for (int i = 1; i <= Design_Nodes; ++i) {
      s.Foil_X[slot][i] = 0;
      s.Foil_Y[slot][i] = 0;
    }
    Picture().Clear();
    // The angle bar shows the displayed angle as the main window's bar does.
    s.Alpha_Bar_Busy = true;
    alpha_adjust_bar_.Max = app_.win.Alpha_Adjust_Bar.Max;
    const double last = s.AoA[slot][s.Num_Alpha];
    // Hundredths of a degree below the last sweep angle: a last angle of 20° with 4° displayed
    // gives 1600. The result is clamped to the bar's range.
    const double position = 100 * (last - s.Display_AoA) / s.Deg_To_Rad;
    alpha_adjust_bar_.Value = static_cast<int>(std::lround(std::clamp(
        position, static_cast<double>(alpha_adjust_bar_.Min), static_cast<double>(alpha_adjust_bar_.Max))));
    aoa_display_ = Format(s.Display_AoA / s.Deg_To_Rad, "0.00");
    s.Alpha_Bar_Busy = false;

    airfoil_name_ = s.Airfoil_Name[slot];
    // Set_Bars clears bars_live_, so bars moved here do not run a closure of their own.
    Set_Bars();
    Satisfy_Convergence();
    Create_Airfoil();
    // The first design built becomes the last good one, which Retry falls back to.
    Save_Parameters();
    segment_highlight_ = false;
    recovery_highlight_ = false;
    Redraw();
    // Reset last because Update_Bars marks the design as changed, and a freshly opened window
    // should not ask about unsaved changes.
    parameters_changed_ = false;
  });
}

void Inverse_Design_Dialog::Close_Window() {
  // The main window's angle bar follows the angle shown here.
  Set_Alpha_Bar_From_Display_AoA(app_);
  Close();
}

void Inverse_Design_Dialog::UpdateCalcs_Click() {
  Event("", [&] {
    Airfoil_Store& s = st();
    s.Dialog_OK = true;
    // A flag still set here means an abandoned design: the window restarts from the sample and
    // stays open. Clearing the flag in Start_Again_From_Default_Symmetric keeps Event from closing
    // the window.
    if (s.Error_Flag) {
      // A design abandoned earlier: start again from the symmetric sample.
      Start_Again_From_Default_Symmetric();
      return;
    }
    // The question comes only after a change; answering No leaves the window open.
    if (parameters_changed_ &&
        app_.services.Message(msg::Design_Not_Saved(), Buttons::Yes_No, Icon::Question, Caption()) == Answer::No) {
      return;
    }
    Close_Window();
  });
}

void Inverse_Design_Dialog::Cancel_Click() {
  Event("", [&] { Put_Back_And_Close(); });
}

void Inverse_Design_Dialog::Put_Back_And_Close() {
  Airfoil_Store& s = st();
  s.Dialog_OK = false;
  Picture().Clear();
  airfoil_shown_ = false;
  snapshot_.Restore(s, s.Airfoil);
  Close_Window();
}

// The flag is cleared before closing so that it does not remain set once this abandon is done.
void Inverse_Design_Dialog::Abandon_Design() {
  st().Error_Flag = false;
  Put_Back_And_Close();
}

void Inverse_Design_Dialog::Create_Button_Click() {
  Event("Form13.Create_Button_Click", [&] {
    Airfoil_Store& s = st();
    const int slot = s.Airfoil;
    const Busy_Pointer busy(app_.services);
    Picture().Clear();
    airfoil_shown_ = false;
    if (s.Symmetric_Create_Option) Symmetric_Option_Selected();
    if (!Build_Velocity() || !Generate()) return;
    // The points run from the trailing edge forward, and the first index where x stops falling is
    // the leading edge. For x = 1.0, 0.5, 0.0, 0.5 the scan stops at i = 4 and returns 3. It
    // returns 0 when x falls all the way.
    auto leading_edge = [&]() -> int {
      for (int i = 2; i <= s.Foil_Data_Count[slot]; ++i) {
        if (s.Foil_X[slot][i] >= s.Foil_X[slot][i - 1]) return i - 1;
      }
      return 0;
    };
    if (s.Symmetric_Create_Option) {
      // Exactly symmetric: the lower surface is the mirror of the upper one.
      for (int i = 1; i <= 45; ++i) {
        s.Foil_X[slot][i] = s.Foil_X[slot][Design_Nodes + 1 - i];
        s.Foil_Y[slot][i] = -s.Foil_Y[slot][Design_Nodes + 1 - i];
      }
    } else {
      // Turn the design until its leading edge lies on the chord line.
      for (int pass = 0; pass < 49; ++pass) {
        const int le = leading_edge();
        if (le == 0) break;
        const double offset = s.Foil_Y[slot][le] / s.Chord[slot];
        if (pass > 0 && std::fabs(offset) <= 1e-6) break;
        Params().Alpha_Zero -= offset;
        if (!Build_Velocity() || !Generate()) return;
      }
    }
    Velocity_Draw();
    New_Airfoil_Draw();
    Save_Parameters();
  });
}

void Inverse_Design_Dialog::Restore_Previous_Click() { Restore_Parameters(); }

// ---- The last good design ------------------------------------------------------------

void Inverse_Design_Dialog::Save_Parameters() {
  Event("Form13.Save_Parameters", [&] {
    Guarded(app_, "Form13.Save_Parameters", [&] { st().Last_Good_Parameters = Params(); });
  });
}

void Inverse_Design_Dialog::Restore_Parameters() {
  Event("Form13.Restore_Parameters", [&] {
    // Failures raised while this scope is open are handled by the depth rules in the recovery
    // paths.
    const Depth depth(recovery_depth_);
    Guarded(app_, "Form13.Restore_Parameters", [&] {
      Params() = st().Last_Good_Parameters;
      Set_Bars();
      solver_.Profile_Failed = false;
      Create_Airfoil();
    });
  });
}

void Inverse_Design_Dialog::Start_Again_From_Default_Symmetric() {
  // Trace: a failure at depth 0 reaches here at depth 1. A failure of the sample then runs this
  // again at depth 2, and a further failure throws Reported_Failure. The sample is therefore tried
  // at most twice.
  const Depth depth(recovery_depth_);
  Airfoil_Store& s = st();
  // Clearing the flag keeps the enclosing Event from abandoning the design and closing the window.
  s.Error_Flag = false;
  app_.services.Set_Busy_Pointer(false);
  airfoil_name_ = "Default Symmetric";
  s.Airfoil_Name[s.Airfoil] = airfoil_name_;
  s.Symmetric_Create_Option = true;
  s.ContinuousSlope_Option = true;
  s.TrailingEdgeAdjust_Option = true;
  s.ContinuousDisplay_Option = true;
  Params() = Default_Symmetric_Parameters();
  Set_Bars();
  Create_Airfoil();
  Save_Parameters();
}

void Inverse_Design_Dialog::CreateErrorRestore() {
  Event("", [&] {
    // At depth 0 the user chooses: Retry restores the last good design, and Cancel loads the
    // sample.
    if (recovery_depth_ > 1) throw Reported_Failure{};  // even the sample failed: give up quietly
    if (recovery_depth_ == 1) {
      // The design being restored fails as well: the symmetric sample instead.
      Start_Again_From_Default_Symmetric();
      return;
    }
    const Answer answer =
        app_.services.Message(msg::Design_Results_Invalid(), Buttons::Retry_Cancel, Icon::Question, Caption());
    if (answer == Answer::Retry) {
      Restore_Parameters();
    } else {
      Start_Again_From_Default_Symmetric();
    }
  });
}

void Inverse_Design_Dialog::Velocity_Profile_Failed() {
  if (recovery_depth_ > 1) throw Reported_Failure{};
  if (recovery_depth_ == 1) {
    Start_Again_From_Default_Symmetric();
    return;
  }
  const Answer answer = app_.services.Message(msg::Design_Velocity_Profile_Failed(), Buttons::Retry_Cancel,
                                              Icon::Question, Caption());
  if (answer == Answer::Retry) {
    Restore_Parameters();
  } else {
    // On this path Cancel runs the File > Open handler instead of loading the sample.
    mnuFileOpen_Click();
  }
}

void Inverse_Design_Dialog::Invalid_Contour(const std::string& message) {
  if (recovery_depth_ > 1) throw Reported_Failure{};
  if (recovery_depth_ == 1) {
    Start_Again_From_Default_Symmetric();
    return;
  }
  const Answer answer = app_.services.Message(message, Buttons::Retry_Cancel, Icon::Question, Caption());
  if (answer == Answer::Retry) {
    Restore_Parameters();
  } else {
    // The design is abandoned: the running event stops, and the window closes as on Cancel.
    st().Error_Flag = true;
    app_.services.Set_Busy_Pointer(false);
  }
}

bool Inverse_Design_Dialog::Recover(Solver_Status status) {
  // True only for Done. Otherwise the recovery path has already run, and the caller stops.
  switch (status) {
    case Solver_Status::Done: return true;
    case Solver_Status::Profile_Failed: CreateErrorRestore(); break;
    case Solver_Status::Velocity_Failed: Velocity_Profile_Failed(); break;
  }
  return false;
}

// ---- Building the airfoil ------------------------------------------------------------

bool Inverse_Design_Dialog::Build_Velocity() {
  if (solver_.Velocity_Profile(Params())) return true;
  Velocity_Profile_Failed();
  return false;
}

bool Inverse_Design_Dialog::Generate() {
  switch (solver_.Generate_Airfoil(Params().Alpha_Zero)) {
    // Only a stored contour writes points into the slot; every other status goes to a recovery
    // path.
    case Contour_Status::Stored:
      solver_.Store_Contour(st(), st().Airfoil);
      return true;
    case Contour_Status::Profile_Failed: CreateErrorRestore(); break;
    case Contour_Status::Zero_Chord: Invalid_Contour(msg::Design_Results_Invalid()); break;
    case Contour_Status::Trailing_Edge_Loop: Invalid_Contour(msg::Design_Trailing_Edge_Loop()); break;
  }
  return false;
}

void Inverse_Design_Dialog::Build_And_Draw() {
  if (!Build_Velocity() || !Generate()) return;
  Velocity_Draw();
  New_Airfoil_Draw();
}

void Inverse_Design_Dialog::Symmetric_Option_Selected() {
  Event("", [&] {
    Creation_Guarded(app_, "Symmetric_Option_Selected", [&] { Make_Symmetric(Params(), upper_edited_); });
  });
}

void Inverse_Design_Dialog::Satisfy_Convergence() {
  Event("", [&] {
    Creation_Guarded(app_, "Satisfy_Convergence", [&] {
      Picture().Clear();
      airfoil_shown_ = false;
      if (!Recover(solver_.Satisfy_Closure(Params(), Settings()))) return;
      // Closure results are shown without running bar handlers, so the closure does not start
      // again.
      Show_Closure_Values();
      Display_Step();
    });
  });
}

void Inverse_Design_Dialog::Display_Step() {
  // Without Continuous display, only the velocity is rebuilt and drawn, and the airfoil picture
  // stays cleared.
  if (st().ContinuousDisplay_Option) {
    Create_Airfoil();
    return;
  }
  if (st().Symmetric_Create_Option) Symmetric_Option_Selected();
  if (!Build_Velocity()) return;
  Velocity_Draw();
}

void Inverse_Design_Dialog::Create_Airfoil() {
  Event("Form13.Create_Airfoil", [&] {
    Guarded(app_, "Form13.Create_Airfoil", [&] {
      Airfoil_Store& s = st();
      const int slot = s.Airfoil;
      Picture().Clear();
      airfoil_shown_ = false;
      if (s.Symmetric_Create_Option) Symmetric_Option_Selected();
      if (!Build_Velocity() || !Generate()) return;
      // Stops drawing when the design was abandoned in the meantime.
      if (s.Error_Flag) return;
      Velocity_Draw();
      New_Airfoil_Draw();
      // Unlike the Create button's loop, this takes a single correction per call. The airfoil just
      // drawn does not include it; the next rebuild applies it.
      if (!s.Symmetric_Create_Option) {
        // One step towards a leading edge on the chord line; the next rebuild takes it.
        for (int i = 2; i <= s.Foil_Data_Count[slot]; ++i) {
          if (s.Foil_X[slot][i] >= s.Foil_X[slot][i - 1]) {
            Params().Alpha_Zero -= s.Foil_Y[slot][i - 1] / s.Chord[slot];
            break;
          }
        }
      }
    });
  });
}

}  // namespace corvane
