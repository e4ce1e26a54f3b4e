#include "commands/flight_commands.h"

#include "commands/analysis_adapter.h"
#include "commands/driver.h"
#include "commands/flight_calculations.h"
#include "core/errors.h"
#include "core/services.h"
#include "core/slots.h"
#include "dialogs/constant_lift_dialog.h"
#include "dialogs/reynolds_number.h"
#include "dialogs/surface_conditions.h"
#include "dialogs/wing_dialog.h"
#include "display/main_view.h"
#include "viscous/flight_modes.h"

namespace corvane {

namespace {

// The ticks of the operating modes and of the analysis model, to put back after a Cancel.
struct Mode_Ticks {
  bool reynolds, constant_lift, wing, inviscid, viscous;
  static Mode_Ticks Of(const Airfoil_Store& st) {
    return {st.mnuReynoldsNumber, st.mnuConstantLift, st.mnuWing, st.mnuInviscid, st.mnuViscous};
  }
  void Restore(Airfoil_Store& st) const {
    st.mnuReynoldsNumber = reynolds;
    st.mnuConstantLift = constant_lift;
    st.mnuWing = wing;
    st.mnuInviscid = inviscid;
    st.mnuViscous = viscous;
  }
};

void Tick_Mode(Airfoil_Store& st, bool constant_lift, bool wing) {
  st.mnuReynoldsNumber = !constant_lift && !wing;
  st.mnuConstantLift = constant_lift;
  st.mnuWing = wing;
}

void Tick_Viscous(Airfoil_Store& st) {
  st.mnuInviscid = false;
  st.mnuViscous = true;
}

// After a calculation in the constant-lift or wing mode: the angle bar fits the new angles.
void Show_New_Angles(App& app) {
  Rescale_Alpha_Adjust_Bar(app);
  if (app.st.Current_Filled()) {
    Max_Display(app);
    Display(app);
  }
  app.st.Dialog_OK = false;
}

}  // namespace

void Calculate_All(App& app) {
  Airfoil_Store& st = app.st;
  st.Calc_All = true;
  Calculate(app);
  st.Calc_All = false;
}

void Constant_Lift_For_Every_Airfoil(App& app) {
  Run_Analysis(app, [&] {
    for (int s = 0; s < app.st.Num_Airfoil; ++s) {
      if (app.st.Slot_Filled(s)) Constant_Lift_Calculation(app, s);
      if (app.st.mnuReynoldsNumber) return;  // the calculation failed and restarted every slot
    }
  });
}

void Wing_For_Every_Section(App& app) {
  Airfoil_Store& st = app.st;
  Wing_Calculation(app);
  if (!st.Error_Flag) return;
  for (int s = 0; s < Slot_Count; ++s) st.Foil_Data_Count[s] = 0;
  st.Error_Flag = false;
}

void Recalculate_In_Mode(App& app) {
  Airfoil_Store& st = app.st;
  if (st.mnuConstantLift) {
    Constant_Lift_Dialog dialog(app);
    Show_Flight_Dialog(app, dialog);
    Constant_Lift_For_Every_Airfoil(app);
    if (st.mnuConstantLift) Show_New_Angles(app);
  } else if (st.mnuWing) {
    Wing_For_Every_Section(app);
    if (st.mnuWing) Show_New_Angles(app);
  } else {
    Calculate_All(app);
  }
}

void mnuConstantLift_Click(App& app) {
  Guarded(app, "mnuConstantLift_Click", [&] {
    Airfoil_Store& st = app.st;
    const Mode_Ticks before = Mode_Ticks::Of(st);
    Tick_Mode(st, true, false);
    if (!st.Current_Filled()) {
      mnuReynoldsNumber_Click(app);
      return;
    }
    Constant_Lift_Dialog dialog(app);
    Show_Flight_Dialog(app, dialog);
    if (!st.Dialog_OK) {
      before.Restore(st);
      Display(app);
      return;
    }
    Tick_Viscous(st);
    Clear_Main_View(app);
    Constant_Lift_For_Every_Airfoil(app);
    if (st.mnuConstantLift) Show_New_Angles(app);
  });
}

void mnuWing_Click(App& app) {
  Guarded(app, "mnuWing_Click", [&] {
    Airfoil_Store& st = app.st;
    const Mode_Ticks before = Mode_Ticks::Of(st);
    if (!st.Current_Filled()) {
      mnuReynoldsNumber_Click(app);
      return;
    }
    Tick_Mode(st, false, true);
    Tick_Viscous(st);
    Wing_Dialog dialog(app);
    Show_Flight_Dialog(app, dialog);
    if (!st.Dialog_OK) {
      before.Restore(st);
      if (st.Current_Filled()) Display(app);
      return;
    }
    Clear_Main_View(app);
    Wing_For_Every_Section(app);
    if (!st.mnuWing) return;  // restarted in the Reynolds-number mode
    Show_New_Angles(app);
    Select_Airfoil_Button(app, st.Airfoil);
  });
}

void mnuReynoldsNumber_Click(App& app) {
  Guarded(app, "mnuReynoldsNumber_Click", [&] {
    Airfoil_Store& st = app.st;
    st.mnuReynoldsNumber = true;
    st.mnuConstantLift = false;
    st.mnuWing = false;
    if (!st.Current_Filled()) return;
    // One sweep of angles for every airfoil.
    for (int s = 1; s < Slot_Count; ++s) st.AoA[s] = st.AoA[0];
    Reynolds_Number_Dialog dialog(app);
    Show_Flight_Dialog(app, dialog);
    if (!st.Dialog_OK) return;
    Clear_Main_View(app);
    Calculate_All(app);
  });
}

void mnuSurfaceCondtions_Click(App& app) {
  Guarded(app, "mnuSurfaceCondtions_Click", [&] {
    Airfoil_Store& st = app.st;
    Surface_Conditions_Dialog dialog(app);
    Show_Flight_Dialog(app, dialog);
    if (!st.Current_Filled() || !st.Dialog_OK) return;
    Clear_Main_View(app);
    if (!st.mnuReynoldsNumber && !st.mnuConstantLift && !st.mnuWing) st.mnuReynoldsNumber = true;
    Recalculate_In_Mode(app);
  });
}

}  // namespace corvane
