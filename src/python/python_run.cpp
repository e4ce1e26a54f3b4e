/*
 * Runs the console tool's command line inside a Python call. The arguments are parsed and the
 * sweep is optionally replaced. Each listed flight condition is then run through the console
 * tool's Program_Run on slot 0, in one temporary folder that is removed at the end. Each run's
 * name, chord-fraction coordinates, polar columns, CSV text and, if asked, the per-angle surface
 * distributions are copied into a Flight_Run. Every failure leaves as Input_Error or
 * Analysis_Error, and the latter carries the program's messages before the reason.
 */
#include "python/python_run.h"

#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>
#include <sstream>

#include "cli/cli_messages.h"
#include "cli/cli_options.h"
#include "cli/cli_runner.h"
#include "core/runtime_error.h"
#include "reports/polar_csv.h"

namespace corvane::python {

namespace {

// Stands for a polar value the store left empty.
constexpr double Missing = std::numeric_limits<double>::quiet_NaN();

double Value(const std::optional<double>& value) { return value ? *value : Missing; }

// The temporary folder of one call, removed with it.
class Work_Folder {
 public:
  Work_Folder() : path_(cli::Make_Work_Folder()) {
    // An empty path means no folder could be made, so no run starts.
    if (path_.empty()) throw Analysis_Error(std::string(cli::msg::No_Temporary_Folder));
  }
  ~Work_Folder() {
    // The error_code form keeps the destructor from throwing; a folder that cannot be removed is
    // left behind.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  Work_Folder(const Work_Folder&) = delete;
  Work_Folder& operator=(const Work_Folder&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// What the analysis of slot 0 left in the store.
void Take_Results(const Airfoil_Store& st, bool surfaces, Flight_Run& run) {
  // Only slot 0 is read, since Run_All analyses slot 0 alone.
  constexpr int s = 0;
  run.name = st.Airfoil_Name[s];
  const int points = st.Foil_Data_Count[s];
  for (int p = 1; p <= points; ++p) {
    // Stored x is measured from mid-chord, so dividing by the chord and adding 0.5 puts the
    // leading edge at 0. For example, -0.25 ft on a 0.5 ft chord gives -0.5 + 0.5 = 0.
    run.x.push_back(Divide(st.Foil_X[s][p], st.Chord[s]) + 0.5);
    run.y.push_back(Divide(st.Foil_Y[s][p], st.Chord[s]));
  }
  run.viscous = st.mnuViscous;
  // Angles 0..Num_Alpha inclusive, so every column has Num_Alpha + 1 entries.
  for (int j = 0; j <= st.Num_Alpha; ++j) {
    const Polar_Point p = Polar_Point_Of(st, s, j, true);
    run.alpha.push_back(p.alpha);
    run.cl.push_back(Value(p.cl));
    run.cd.push_back(Value(p.cd));
    run.cm.push_back(Value(p.cm));
    run.reynolds.push_back(p.reynolds);
    run.mach.push_back(p.mach);
    run.speed.push_back(p.speed);
    run.xtr_upper.push_back(Value(p.xtr_upper));
    run.xtr_lower.push_back(Value(p.xtr_lower));
    run.xsep_upper.push_back(Value(p.xsep_upper));
    run.xsep_lower.push_back(Value(p.xsep_lower));
    run.status.emplace_back(Polar_Status_Text(p.status));
    if (!surfaces) continue;
    Surface_Values& values = run.surfaces.emplace_back();
    for (int point = 1; point <= points; ++point) {
      // Reads the odd entries 1, 3, 5, ... of the surface arrays, one per airfoil point; point 3
      // reads entry 5.
      const int k = 2 * point - 1;
      values.velocity.push_back(st.Surface_Velocity[s][j][k]);
      values.cp.push_back(st.Surface_Cp[s][j][k]);
      values.thickness.push_back(st.BL_Thickness[s][j][k]);
    }
  }
  run.csv = Polar_Csv_Header(false) + Polar_Csv_Rows(st, std::vector<int>{s}, false);
}

}  // namespace

namespace {

std::vector<Flight_Run> Run_All(const std::vector<std::string>& arguments, const std::vector<double>& degrees,
                                int least_angles, const std::string& data_folder, bool surfaces) {
  auto parsed = cli::Parse_Arguments(arguments);
  if (const auto* error = std::get_if<cli::Usage_Error>(&parsed)) throw Input_Error(error->text);
  cli::Cli_Options& o = std::get<cli::Cli_Options>(parsed);
  // An empty sweep keeps the arguments' own; a given one is checked against least_angles first.
  if (!degrees.empty()) {
    if (auto error = cli::Check_Angles("alpha", degrees, least_angles)) throw Input_Error(error->text);
    o.alpha_list = degrees;
  }
  // One folder serves every flight condition and is removed when Run_All returns or throws.
  const Work_Folder work;
  const cli::Run_Places places{work.path(), data_folder, false};
  std::vector<Flight_Run> runs;
  for (int flight = 0; flight < cli::Flight_Count(o); ++flight) {
    std::ostringstream messages;
    std::optional<std::string> failure;
    Flight_Run& run = runs.emplace_back();
    {
      cli::Program_Run program(places, flight, messages);
      try {
        program.Start(cli::Dump_Folder(o));
        std::vector<cli::Shown_Values> shown;
        program.Analyse(o, {0}, flight, shown);
        run.shown = shown.front();
        Take_Results(*program.store, surfaces, run);
      } catch (const cli::Run_Failed& e) {
        failure = e.what();
      } catch (const std::exception& e) {
        failure = cli::msg::Failed_With_Error(Error_Number(e));
      }
      // Written while program still exists, since it reads the store's dump folder; added on
      // success and on failure alike.
      if (program.services.Dumps() > 0) messages << cli::msg::Dump_Kept(program.store->Dump_Folder + "Errors.txt") << "\n";
    }
    // The first failing flight condition ends the call and the runs already made are dropped.
    if (failure) throw Analysis_Error(messages.str() + *failure);
    run.messages = messages.str();
  }
  return runs;
}

}  // namespace

std::vector<Flight_Run> Analyse(const std::vector<std::string>& arguments, const std::vector<double>& degrees,
                                int least_angles, const std::string& data_folder, bool surfaces) {
  try {
    return Run_All(arguments, degrees, least_angles, data_folder, surfaces);
  } catch (const Input_Error&) {
    throw;
  } catch (const Analysis_Error&) {
    throw;
  } catch (const std::exception& e) {
    throw Analysis_Error(cli::msg::Failed_With_Error(Error_Number(e)));
  }
}

}  // namespace corvane::python
