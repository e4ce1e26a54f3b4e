// The constant-lift and wing calculations of the store's slots: each slot's inputs into the
// engine, the results back, the progress shown, and the fall-back to the Reynolds-number mode
// when the calculation cannot be completed.
#pragma once

#include "core/app.h"

namespace corvane {

// The constant-lift calculation of slot L between the slot's two speeds
// (Free_Stream_Velocity at index 0: maximum; at index Num_Alpha: minimum). A failure tells
// the user and restarts every slot at a constant Reynolds number. Cancelled, it leaves every
// result as it was (Run_Analysis), as does the wing calculation.
void Constant_Lift_Calculation(App& app, int L);

// The wing calculation over the three slots. A slot whose panels cannot be built is emptied
// with Error_Flag set; any other failure tells the user and restarts every slot at the
// root's Reynolds number.
void Wing_Calculation(App& app);

}  // namespace corvane
