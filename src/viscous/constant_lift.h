// Constant-lift mode: every angle of attack flies at the speed that keeps Cl V^2 constant,
// from the angle of maximum lift at the minimum speed down to the angle that carries the same
// lift at the maximum speed.
#pragma once

#include "analysis/engine.h"
#include "analysis/panel.h"

namespace corvane::engine {

// The constant-lift calculation of one airfoil between the speeds of its section's first
// angle (the maximum speed) and its last angle (the minimum speed): clears the section's
// results and prepares the model, then sets every angle, speed and Reynolds number of the
// section and its results. Progress goes to the observer from "Finding Max AoA" 2 on
// (the caller shows "Finding Min AoA" 1 before it starts). Throws Engine_Error when the model
// cannot be prepared; any other exception means the calculation cannot be completed (the
// section then holds what was reached).
void Constant_Lift(Panel_Model& model, const Flight_Condition& flight, Section_Result& section, Run_Context& run);

// The sweep the calculation starts an airfoil on: -8 to 22 degrees in even steps.
void Starting_Sweep(Section_Result& section);

}  // namespace corvane::engine
