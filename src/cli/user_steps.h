// The steps of a run of corvane-cli: the program's own menu commands and dialogs, driven in
// the order a user of the window program would give them, with the values and clicks a user
// would type and make queued on the console services.
#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_options.h"
#include "cli/console_services.h"
#include "core/app.h"

namespace corvane::cli {

// A step that could not be carried out: the run stops, for the reason given.
class Run_Failed : public std::exception {
 public:
  explicit Run_Failed(std::string_view why) : why_(why) {}
  const char* what() const noexcept override { return why_.c_str(); }

 private:
  std::string why_;
};

// A value a generator or modifier dialog showed when it was closed (for --info): its key in
// JSON, its words in a line of text, and its label's text.
struct Shown_Value {
  std::string key, words, text;
};
using Shown_Values = std::vector<Shown_Value>;

// Options > Viscous and Options > Compressibility, as clicked before anything is loaded.
void Choose_Options(App& app, const Cli_Options& o);

// Options > Surface Conditions ...: the values typed into the dialog, then OK.
void Set_Surface_Conditions(App& app, Console_Services& services, const Cli_Options& o);

// The Reynolds-number mode's flight condition: the values typed into the "Reynolds Number"
// dialog, then OK (it asks its questions); then the values taken exactly as given, where the
// dialog keeps them to its steps. `flight` is the entry of the --reynolds or --velocity list.
void Set_Flight_Condition(App& app, Console_Services& services, const Cli_Options& o, int flight);

// The sweep of angles, the same for every airfoil, each angle at the flight condition set.
void Set_Sweep(Airfoil_Store& st, const Cli_Options& o);

// Loads the airfoil into `slot` (0 .. 2) as its menu command does, then applies its modifiers
// in order through the Edit commands; each ends in the program's analysis. What the
// generator or a modifier dialog showed goes into `shown`.
void Load_Airfoil(App& app, Console_Services& services, const Airfoil_Source& source, int slot, Shown_Values& shown);

// Options > Constant Lift ... or Options > Wing Simulation ..., with the values typed into its
// dialog: every loaded airfoil is analysed again in that mode. Nothing in the Reynolds-number
// mode.
void Set_Mode(App& app, Console_Services& services, const Cli_Options& o);

}  // namespace corvane::cli
