// The analysis driver: decides what runs after a command (the sweep over the angles of attack
// for one slot or for all slots in use, or the flight modes), shows the progress, hands each
// slot to the engine and its results back to the store, and redraws.
#pragma once

#include <string>

#include "core/app.h"

namespace corvane {

// Analyses every slot in use when Calc_All is set (then clears it), otherwise only the
// current slot; then redraws the main view. A cancelled analysis leaves every result as it
// was (Run_Analysis).
void Calculate(App& app);

// The full analysis of slot L over the sweep, angle by angle into the store.
void Calculate_Airfoil(App& app, int L);

// The hand-over after a load, create or modify command: analyses the current slot in the
// chosen operating mode and redraws.
void Airfoil_Calculation_Option(App& app);

// Shows the progress display: Caption + " " + Current + " of " + Total.
void Show_Progress(App& app, const std::string& caption, int current, int total);

// The Options commands "Inviscid" (viscous = false) and "Viscous".
void Choose_Analysis_Model(App& app, bool viscous);

}  // namespace corvane
