// What the constant-lift and wing calculations share: evaluating one angle, and the speed that
// goes with a Reynolds number; and the store helpers that set a slot's speed and chord.
#pragma once

#include "analysis/engine.h"
#include "analysis/panel.h"
#include "core/store.h"

namespace corvane {

namespace engine {

// Inviscid and viscous solution of angle k of the section, then (with compressibility) the
// Karman-Tsien correction. Returns true when the correction found the critical Mach number
// passed. Throws when the panel system gives no solution at the angle.
bool Evaluate_Angle(const Panel_Model& model, const Flight_Condition& flight, Section_Result& section, int k,
                    Run_Context& run);

// The angle's speed, and the Reynolds number that goes with it on a chord.
void Set_Speed(Angle_Result& angle, double speed, double chord, const Flight_Condition& flight);

// Angle k was not corrected for compressibility: reports it (Critical_Mach_In_Flight at
// `point`) and marks it.
void Critical_Mach_In_Flight(Section_Result& section, int k, Flight_Point point, Run_Context& run);

}  // namespace engine

// Free_Stream_Velocity and the Reynolds number that goes with it, of slot L at index K.
void Set_Speed(Airfoil_Store& st, int L, int K, double speed);

// Sets a slot's chord, scaling its stored coordinates with it so that the shape is kept.
void Set_Chord(Airfoil_Store& st, int L, double chord);

}  // namespace corvane
