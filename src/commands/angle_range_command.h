// Tools > "Angle of Attack Range ...".
#pragma once

#include "core/app.h"

namespace corvane {

// On a filled slot: the "Angle Of Attack" dialog, then the main window's angle bar fitted to
// the sweep of airfoil 0. When the dialog changed the sweep, every airfoil is analysed again
// in the operating mode (the Reynolds-number mode when none is ticked): in the Reynolds-number
// mode at the current airfoil's first Reynolds number for every angle; the constant-lift and
// wing modes show their dialog first and calculate whether it closes with OK or Cancel.
void mnuAlpha_Click(App& app);

}  // namespace corvane
