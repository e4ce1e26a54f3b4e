// The viscous solution of one angle: stagnation point, boundary layer on both surfaces,
// transition, separation, drag and the separation correction of lift and moment.
#pragma once

#include "core/app.h"

namespace corvane {

// Fills Drag_Coef, the transition and separation lengths and BL_Thickness of slot L at angle
// index K from its inviscid surface velocity, and corrects Lift_Coef and Pitch_Coef. An angle
// whose boundary layer cannot be computed is left with lift, moment and drag 0 and the state
// Boundary_Layer_Failed; the sweep goes on.
void Viscous(App& app, int K, int L);

// Whether the layer of slot L at angle index K separates ahead of the trailing edge on either
// surface, so that its lift carries a separation correction.
bool Separated_Ahead_Of_Trailing_Edge(const Airfoil_Store& st, int L, int K);

}  // namespace corvane
