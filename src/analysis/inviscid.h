// Surface velocity, pressure, lift and pitching moment of one slot at one angle, and the
// angle of zero lift, the aerodynamic centre and the lift correction over the sweep.
#pragma once

#include <string>
#include <string_view>

#include "core/app.h"

namespace corvane {

// Solves the panel system of slot L at angle index K and fills Gamma, Surface_Velocity,
// Surface_Cp, Lift_Coef and Pitch_Coef. A singular system tells the user, sets Error_Flag
// and empties the slot. Returns false when the angle could not be computed.
bool Inviscid(App& app, int K, int L);

// Surface_Velocity and Surface_Cp of every station from the vortex strengths.
void Velocity_Pressure(App& app, int K, int L);

// The lift coefficient integrated from the surface pressure at the control points.
double Inviscid_Lift(App& app, int K, int L);

// The nose-up pitching-moment coefficient about (Xref, Yref), given as x/c and y/c,
// integrated from the same panel forces as the lift.
double Inviscid_Pitch(App& app, int K, int L, double Xref, double Yref);

// Zero_Lift_Angle (degrees) and AC_Pitch_Coef of slot L from its sweep.
void Calculated_Zero_Lift(App& app, int L);

// AC_X, AC_Y of slot L: the point about which the moment at the highest angle equals the
// moment at zero lift.
void Aerodynamic_Center(App& app, int L);

// The angle of zero lift of slot L as the header, tables and files show it: the degrees in
// `picture` followed by `unit`, or "not found" when the sweep gave none.
std::string Zero_Lift_Angle_Text(const Airfoil_Store& st, int L, const char* picture, std::string_view unit = "");
// The moment at zero lift (AC_Pitch_Coef) of slot L in `picture`, or "not found".
std::string Zero_Lift_Moment_Text(const Airfoil_Store& st, int L, const char* picture);

// Corrects Lift_Coef of slot L at angle index K for the moment at zero lift and the
// trailing-edge extension.
void Lift_Pitch_Correction(App& app, int K, int L);

}  // namespace corvane
