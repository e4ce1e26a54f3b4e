// The analysis of one airfoil over a sweep of angles, each at its own speed and Reynolds
// number: what the window's Reynolds-number mode runs for every slot.
#pragma once

#include <span>

#include "analysis/engine.h"
#include "analysis/panel.h"

namespace corvane::engine {

// The sweep over a prepared model (Prepare_Section): for every angle in order, the inviscid
// solution and, with Viscous, the boundary layers; then, with Compressibility and Viscous, the
// Karman-Tsien correction of the angles in order up to the first that passes the critical
// Mach number (Critical_Mach reported; that angle and every higher one marked
// No_Compressibility); then the angle of zero lift, the aerodynamic centre and the lift
// correction of every angle. The section's AoA, Speed and Reynolds come in set. An angle whose
// panel system has no solution, or that fails, or after which Error_Flag is set, ends the sweep
// there (Stopped_At) with nothing after it.
//
// With Viscous, the angles are worked out on the run's Threads at once; the observer is told on
// the calling thread, in the order of the angles, exactly what a sweep of one angle after the
// other tells.
void Analyse_Sweep(const Panel_Model& model, const Flight_Condition& flight, Section_Result& section,
                   Run_Context& run);

// One angle of a sweep: angle of attack (radians), free-stream speed (ft/s), Reynolds number.
struct Angle_Input {
  double AoA = 0;
  double Speed = 0;
  double Reynolds = 0;
};

// A contour analysed over its angles: the model (panels, stations, trailing edge) and the
// results.
struct Analysis {
  Panel_Model Model;
  Section_Result Section;
};

// Prepares the contour and runs the sweep on `threads` threads (as Run_Context::Threads).
// Throws Engine_Error when the contour cannot be prepared.
Analysis Analyse(const Contour& contour, const Flight_Condition& flight, std::span<const Angle_Input> angles,
                 Observer& observer, int threads = 0);

}  // namespace corvane::engine
