// The Options commands that change the flight condition: "Reynolds Number ..." and
// "Surface Conditions ...".
#pragma once

#include "core/app.h"
#include "core/services.h"

namespace corvane {

// Shows a flight-condition dialog (the services load it first). A dialog that comes back
// without having been closed by one of its buttons, or whose showing fails, counts as
// cancelled, so that nothing it changed while open (the chord units of the coordinates)
// outlives it.
template <class Dialog>
void Show_Flight_Dialog(App& app, Dialog& dialog) {
  try {
    app.services.Show_Modal(dialog);
  } catch (...) {
    dialog.Cancel_Click();
    throw;
  }
  if (!dialog.Closed()) dialog.Cancel_Click();
}

// Every airfoil analysed again at the new flight condition (Calculate with Calc_All).
void Calculate_All(App& app);

// The constant-lift calculation of every airfoil in use; it stops when a failure restarted
// every slot in the Reynolds-number mode. Cancel puts back the results of them all.
void Constant_Lift_For_Every_Airfoil(App& app);

// The wing calculation; a slot it could not analyse empties all three.
void Wing_For_Every_Section(App& app);

// Ticks the Reynolds-number mode, gives every airfoil the angles of airfoil 0, shows the
// "Reynolds Number" dialog and, after OK, analyses every airfoil.
void mnuReynoldsNumber_Click(App& app);

// Shows the "Surface Conditions" dialog and, after OK on a filled slot, analyses again in the
// chosen mode.
void mnuSurfaceCondtions_Click(App& app);

// Options > "Constant Lift ...": the constant-lift dialog, then every airfoil analysed in that
// mode. Cancel puts the mode and model ticks back.
void mnuConstantLift_Click(App& app);

// Options > "Wing Simulation ...": the wing dialog, then the wing calculation of the three
// sections. Cancel puts the mode and model ticks back.
void mnuWing_Click(App& app);

// Analyses every airfoil again in the ticked operating mode, after the flight or surface
// conditions changed (the constant-lift mode shows its dialog first).
void Recalculate_In_Mode(App& app);

}  // namespace corvane
