// Surface velocity, pressure, lift and pitching moment of one contour at one angle, and the
// angle of zero lift, the aerodynamic centre and the lift correction over a sweep.
#pragma once

#include "analysis/engine.h"
#include "analysis/panel.h"

namespace corvane::engine {

enum class Solution : std::uint8_t {
  Solved,    // every inviscid result of the angle is there
  Singular,  // the panel system has no solution (No_Solution was reported, Error_Flag set)
  Failed,    // a run-time failure (reported naming "Inviscid")
};

// Solves the panel system at the angle's AoA and fills its Gamma, Surface_Velocity,
// Surface_Cp, Lift and Pitch (Outcome becomes Computed).
Solution Inviscid(const Panel_Model& model, Angle_Result& angle, Run_Context& run);

// Surface_Velocity and Surface_Cp of every station from the vortex strengths.
void Velocity_Pressure(const Panel_Model& model, Angle_Result& angle, Run_Context& run);

// The lift coefficient integrated from the surface pressure at the control points.
double Inviscid_Lift(const Panel_Model& model, const Angle_Result& angle, Run_Context& run);

// The nose-up pitching-moment coefficient about (Xref, Yref), given as x/c and y/c,
// integrated from the same panel forces as the lift.
double Inviscid_Pitch(const Panel_Model& model, const Angle_Result& angle, double Xref, double Yref,
                      Run_Context& run);

// The angle of zero lift (degrees) and the moment there, from the angles whose lift was
// computed; No_Zero_Lift_Angle (with Zero_Lift_Not_Found reported) when there is none.
void Calculated_Zero_Lift(const Panel_Model& model, Section_Result& section, Run_Context& run);

// AC_X, AC_Y: the point about which the moment at the highest angle equals the moment at zero
// lift; then, with compressibility in a viscous analysis, the moment at zero lift is corrected
// with the Mach number of the first angle of positive lift.
void Aerodynamic_Center(const Panel_Model& model, const Flight_Condition& flight, Section_Result& section,
                        Run_Context& run);

// Corrects the lift of angle k for the moment at zero lift and the trailing-edge extension.
void Lift_Pitch_Correction(const Panel_Model& model, Section_Result& section, int k, Run_Context& run);

}  // namespace corvane::engine
