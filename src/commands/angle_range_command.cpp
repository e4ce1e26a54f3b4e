#include "commands/angle_range_command.h"

#include <cmath>

#include "commands/flight_commands.h"
#include "core/errors.h"
#include "core/lifecycle.h"
#include "core/runtime_error.h"
#include "core/services.h"
#include "core/store.h"
#include "dialogs/angle_range_dialog.h"
#include "dialogs/constant_lift_dialog.h"
#include "dialogs/wing_dialog.h"
#include "display/main_view.h"

namespace corvane {

namespace {

// The angle bar spans the sweep (from the lowest first to the highest last angle, should the
// airfoils have kept angles of their own) and shows Display_AoA, without redrawing.
void Fit_Alpha_Bar(App& app) {
  Airfoil_Store& st = app.st;
  const Sweep_Ends ends = Loaded_Sweep_Ends(st);
  st.Alpha_Bar_Busy = true;
  app.win.Alpha_Adjust_Bar.Max = static_cast<int>(std::lround(100 * (ends.last - ends.first) / st.Deg_To_Rad));
  Set_Alpha_Bar_From_Display_AoA(app);
  st.Alpha_Bar_Busy = false;
}

// The mode's dialog, then its calculation of every airfoil over the new number of angles.
template <class Dialog>
void Recalculate_With_Dialog(App& app, void (*calculation)(App&)) {
  Dialog dialog(app);
  Show_Flight_Dialog(app, dialog);
  app.services.Yield();
  Clear_Main_View(app);
  app.services.Yield();
  calculation(app);
}

// The Reynolds-number mode: the current airfoil flies at its first Reynolds number at every
// angle; every airfoil is analysed again.
void Recalculate_At_Constant_Reynolds(App& app) {
  Airfoil_Store& st = app.st;
  Initialize(st);
  const int a = st.Airfoil;
  for (int i = 1; i <= st.Num_Alpha; ++i) {
    st.Reynolds[a][i] = st.Reynolds[a][i - 1];
    st.Free_Stream_Velocity[a][i] = Divide(st.Reynolds[a][i] * st.Viscosity, st.Density * st.Chord[a]);
  }
  Clear_Main_View(app);
  app.services.Yield();
  Calculate_All(app);
}

}  // namespace

void mnuAlpha_Click(App& app) {
  Guarded(app, "mnuAlpha_Click", [&] {
    Airfoil_Store& st = app.st;
    if (!st.Current_Filled()) return;
    Angle_Range_Dialog dialog(app);
    app.services.Show_Modal(dialog);
    app.services.Yield();
    Fit_Alpha_Bar(app);
    if (!st.Dialog_OK) return;

    if (!st.mnuReynoldsNumber && !st.mnuConstantLift && !st.mnuWing) st.mnuReynoldsNumber = true;
    // A constant-lift or wing calculation that failed has restarted in the Reynolds-number
    // mode, which fitted the bar itself.
    if (st.mnuConstantLift) {
      Recalculate_With_Dialog<Constant_Lift_Dialog>(app, Constant_Lift_For_Every_Airfoil);
      if (st.mnuConstantLift) Rescale_Alpha_Adjust_Bar(app);
    } else if (st.mnuWing) {
      Recalculate_With_Dialog<Wing_Dialog>(app, Wing_For_Every_Section);
      if (st.mnuWing) Rescale_Alpha_Adjust_Bar(app);
    } else {
      Recalculate_At_Constant_Reynolds(app);
    }
    if (st.Current_Filled()) {
      Max_Display(app);
      Display(app);
    }
    st.Dialog_OK = false;
  });
}

}  // namespace corvane
