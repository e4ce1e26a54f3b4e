// The two-equation integral boundary layer marched along one surface of an airfoil, from
// the stagnation point to the trailing edge: momentum and energy thickness, transition with
// roughness, laminar separation bubbles, turbulent separation and the surface's drag.
// The method is that of Eppler and Somers (1980), NASA TM-80210.
#pragma once

#include <cmath>
#include <cstddef>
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
  double At(double s) const {
    // Most calls stay in the interval of the last one; anything else walks to its interval first.
    if (walkable > 0 && interval >= 1 && interval < Count) {
      const auto lo = static_cast<std::size_t>(interval);
      if (Length[lo] <= s && s < Length[lo + 1]) {
        const double v = Cubic_In(lo, s);
        if (std::isfinite(v)) return v;
      }
    }
    return Walk_To(s);
  }
  mutable int interval = 0;  // the spline interval of the last evaluation (the march walks along)
  // Whether the arrays hold stations 1..Count with non-decreasing lengths, so that the interval
  // of a length is found by walking from the last one (0: not yet known, 1: yes, -1: no).
  mutable int walkable = 0;
  mutable std::vector<double> inverse_width{};  // 1 / (Length[k + 1] - Length[k]), once walkable

 private:
  bool Walkable() const;
  // The spline's value in interval lo, of a positive width.
  double Cubic_In(std::size_t lo, double s) const {
    const std::size_t hi = lo + 1;
    const double* x = Length.data();
    const double* y = Velocity.data();
    const double* c = Curvature.data();
    const double h = x[hi] - x[lo];
    const double inv = inverse_width[lo];
    const double a = (x[hi] - s) * inv;
    const double b = (s - x[lo]) * inv;
    return a * y[lo] + b * y[hi] + ((a * a * a - a) * c[lo] + (b * b * b - b) * c[hi]) * (h * h) * (1.0 / 6);
  }
  [[gnu::noinline]] double Walk_To(double s) const;  // finds the interval of s first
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

}  // namespace corvane::engine
