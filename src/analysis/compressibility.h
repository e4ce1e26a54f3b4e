// The Karman-Tsien correction of one angle's results for the free-stream Mach number.
// The pressure rule of Tsien (1939) and von Karman (1941).
#pragma once

#include "analysis/engine.h"

namespace corvane::engine {

// The free-stream Mach number of a speed at an altitude (standard atmosphere).
double Mach_Number(double velocity, double altitude);

// Corrects the Surface_Cp and the lift, moment and drag coefficients of angle `index` of a
// section of `points` points for the Mach number of its speed at the altitude. Returns true,
// leaving the angle unchanged, when the local flow would pass the limit of the isentropic
// relation somewhere on the surface (the critical Mach number). A free stream of 0.9 Mach or
// more is taken as 0.9 (Mach_Capped; at angle index 0 it is reported). The Mach number used
// goes to run.Mach.
bool Karman_Tsien_Correction(int points, double altitude, Section_Result& section, int index, Run_Context& run);

}  // namespace corvane::engine
