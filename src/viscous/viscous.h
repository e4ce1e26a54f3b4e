// The viscous solution of one angle: stagnation point, boundary layer on both surfaces,
// transition, separation, drag and the separation correction of lift and moment.
#pragma once

#include "analysis/engine.h"
#include "analysis/panel.h"

namespace corvane::engine {

// Fills the angle's Drag, transition and separation lengths and BL_Thickness from its inviscid
// surface velocity, and corrects its Lift and Pitch for separation ahead of the trailing edge.
// A surface whose layer cannot be computed is reported (Boundary_Layer_Failed); the angle is
// then left with lift, moment and drag 0 and the outcome Boundary_Layer_Failed.
void Viscous(const Panel_Model& model, const Flight_Condition& flight, Angle_Result& angle, Run_Context& run);

// Whether the layer separates ahead of the trailing edge on either surface, so that the lift
// carries a separation correction.
bool Upper_Separated(const Panel_Model& model, const Angle_Result& angle);
bool Lower_Separated(const Panel_Model& model, const Angle_Result& angle);

}  // namespace corvane::engine
