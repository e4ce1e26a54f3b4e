// The analysis behind the Python module: the console tool's command line in, the program run
// as the console tool runs it, and the numbers out as plain arrays.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "cli/user_steps.h"

namespace corvane::python {

// The arguments do not make a run (the console tool's usage error).
class Input_Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The airfoil could not be read, modified or analysed: the program's messages, then why.
class Analysis_Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The distributions of one angle over the airfoil's points (point 1 the lower trailing edge):
// surface velocity (ft/s, negative on the lower surface), pressure coefficient, and the
// boundary-layer momentum thickness (feet; 0 without a boundary layer).
struct Surface_Values {
  std::vector<double> velocity, cp, thickness;
};

// One run at one flight condition of the --reynolds or --velocity list.
struct Flight_Run {
  std::string name;
  // The airfoil's points as chord fractions, from the lower trailing edge round the leading
  // edge to the upper trailing edge.
  std::vector<double> x, y;
  // What the generator's or a modifier's dialog showed.
  cli::Shown_Values shown;
  bool viscous = false;
  // The polar, one entry per angle; NaN where an angle has no value.
  std::vector<double> alpha, cl, cd, cm, reynolds, mach, speed, xtr_upper, xtr_lower, xsep_upper, xsep_lower;
  std::vector<std::string> status;
  // The console tool's CSV polar of this run: header and rows.
  std::string csv;
  // One per angle when asked for.
  std::vector<Surface_Values> surfaces;
  // What the program told (its message boxes), one per line block.
  std::string messages;
};

// Runs the console tool's arguments (one AIRFOIL with its modifiers and the flight and
// analysis options) with the sweep `degrees` (empty: the sweep of the arguments, at least
// `least_angles` otherwise), one run per flight condition listed. `data_folder` holds
// "NACAProfiles/". Throws Input_Error or Analysis_Error.
std::vector<Flight_Run> Analyse(const std::vector<std::string>& arguments, const std::vector<double>& degrees,
                                int least_angles, const std::string& data_folder, bool surfaces);

}  // namespace corvane::python
