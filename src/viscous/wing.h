// Wing simulation: root, mean-aerodynamic-chord and tip sections of one tapered, twisted wing,
// flown from maximum speed to maximum lift at the speeds that carry the aircraft's weight.
#pragma once

#include <array>

#include "analysis/engine.h"
#include "analysis/panel.h"

namespace corvane::engine {

constexpr int Root = 0, MAC = 1, Tip = 2;

struct Wing_Input {
  double Weight = 0;     // pounds
  double Span = 0;       // feet
  double Max_Speed = 0;  // ft/s
  // Twist of each section (radians): its angle of attack is the reference angle minus it.
  std::array<double, 3> Washout{};
};

// The wing calculation over the root, MAC and tip sections (their chords are those of the
// models' contours; every section has the same number of angles). Clears the sections'
// results, prepares each model when it is reached, then sets every angle, speed and Reynolds
// number and the results. Progress goes to the observer from the root's sweep on (the caller
// shows "Finding Min AoA" 1 before it starts). Returns the
// angle to show first (the root's at maximum speed). Throws Engine_Error when a model cannot
// be prepared (run.Section names it); any other exception means the wing cannot be flown
// (the sections then hold what was reached).
double Wing(const Wing_Input& wing, const Flight_Condition& flight, std::array<Panel_Model, 3>& models,
            std::array<Section_Result, 3>& sections, Run_Context& run);

}  // namespace corvane::engine
