// The two-equation integral boundary layer marched along one surface of an airfoil, from
// the stagnation point to the trailing edge: momentum and energy thickness, transition with
// roughness, laminar separation bubbles, turbulent separation and the surface's drag.
// The method is that of Eppler and Somers (1980), NASA TM-80210.
#pragma once

#include <span>
#include <vector>

#include "analysis/engine.h"

namespace corvane::engine {

// The edge velocity along the surface: the clamped spline of the stations' velocity against
// their surface length.
struct Edge_Velocity {
  Run_Context& run;
  int Count;                       // stations 1..Count
  std::span<const double> Length;  // surface length per station
  std::span<const double> Velocity;
  std::span<const double> Curvature;  // the spline's second derivatives
  double At(double s) const;
  mutable int interval = 0;  // the spline interval of the last evaluation (the march walks along)
  // Whether the arrays hold stations 1..Count with non-decreasing lengths, so that the interval
  // of a length is found by walking from the last one (0: not yet known, 1: yes, -1: no).
  mutable int walkable = 0;
  mutable std::vector<double> inverse_width{};  // 1 / (Length[k + 1] - Length[k]), once walkable

 private:
  bool Walkable() const;
};

// The flow the layer grows in.
struct Layer_Flow {
  double Chord = 0;
  double Speed = 0;     // free stream
  double Reynolds = 0;  // of the chord
  double Density = 0, Viscosity = 0;
  double Roughness = 0;
};

struct Boundary_Layer_Result {
  double Drag = 0;        // feet; divided by the chord by the caller
  double Transition = 0;  // surface length; the preset value when the layer stays laminar
  double Separation = 0;  // surface length; the end station's when the layer stays attached
  double Failed_At = 0;   // where the last march stopped, when none got through
};

// Marches from `start` to `end` (2N-1 on the upper surface, 1 on the lower), writing the
// momentum thickness of every station reached into `thickness`. `result.Transition` comes in
// preset. Returns false when no attempt got through or the march failed at run time (the
// run's Error_Flag is then set); nothing is thrown.
bool Boundary_Layer_Thickness(const Layer_Flow& flow, int stations, int start, int end, double stagnation,
                              const Edge_Velocity& edge, std::span<double> thickness, double trip,
                              Boundary_Layer_Result& result);

// The displacement-to-momentum shape factor H12 from H32 = delta3/delta2.
double H12_Shape_Factor(bool laminar, double delta2, double delta3, double H32);

}  // namespace corvane::engine
