/*
 * Runs the parsed command line as a set of separate program runs and joins their results into the
 * output files. Plan_Runs turns the options into one Run_Plan per run. Run hands each plan to
 * Run_One on a job pool. Each Run_One builds a Program_Run with its own store, services and
 * temporary program folder, analyses, and collects report text in a Run_Result; a failure is
 * caught there and replaced by failed rows. Only run 0 makes the coordinate, DXF and chart files,
 * and Run joins the other parts across runs in plan order before writing everything at once.
 */
#include "cli/cli_runner.h"

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <utility>
#include <vector>

#include "cli/cli_messages.h"
#include "cli/console_services.h"
#include "cli/job_pool.h"
#include "cli/picture_files.h"
#include "cli/user_steps.h"
#include "core/errors.h"
#include "core/in_order.h"
#include "core/lifecycle.h"
#include "geometry_files/coordinate_file.h"
#include "geometry_files/dxf_writer.h"
#include "reports/coefficient_report.h"
#include "reports/report_values.h"
#include "reports/surface_report.h"

namespace corvane::cli {

namespace {

namespace fs = std::filesystem;

// One run: the airfoils it loads into slots 0, 1, 2 (indices into the options' airfoils), and
// the entry of the --reynolds or --velocity list it flies at.
struct Run_Plan {
  // Slot i of the run is loaded from o.airfoils[airfoils[i]]; a batch run has one entry, otherwise
  // every airfoil is listed.
  std::vector<int> airfoils;
  int flight = 0;
};

// A batch runs each airfoil on its own, at every flight condition in turn; otherwise every
// flight condition is one run of all the airfoils.
std::vector<Run_Plan> Plan_Runs(const Cli_Options& o) {
  // Example: a batch of 2 airfoils with 3 Reynolds numbers gives 6 runs, airfoil 0 at flights 0,
  // 1, 2 and then airfoil 1 at 0, 1, 2; without --batch it gives 3 runs, each loading {0, 1}. The
  // order here is the run number, which fixes the output order and which run counts as first.
  std::vector<Run_Plan> plan;
  const int airfoils = static_cast<int>(o.airfoils.size());
  for (int a = 0; a < (o.batch ? airfoils : 1); ++a) {
    for (int f = 0; f < Flight_Count(o); ++f) {
      Run_Plan run{{}, f};
      for (int k = 0; k < airfoils; ++k) {
        if (!o.batch || k == a) run.airfoils.push_back(k);
      }
      plan.push_back(run);
    }
  }
  return plan;
}

// What a run gives: its block of messages, and its parts of the outputs.
struct Run_Result {
  std::string messages;
  bool failed = false;
  // This run's share of each joined output; Run concatenates them over all runs.
  std::string coefficients, surface, polar, info;
  // The outputs of the first airfoil, which the first run writes.
  std::vector<Output_Text> first_outputs;
};

// The constant-lift and wing modes give each angle a speed of its own.
bool Speed_Column(const Cli_Options& o) { return !std::holds_alternative<std::monostate>(o.mode); }

// A report of the program's, made from the store; one that fails stops the run.
template <class Make>
std::string Report(Make make) {
  // Any std::exception becomes Run_Failed carrying its error number, so Run_One reports it through
  // its first catch.
  try {
    return make();
  } catch (const std::exception& e) {
    throw Run_Failed(msg::Results_Not_Made(Error_Number(e)));
  }
}

// shown[i] belongs to slot i. Info lines come only from flight 0, so each airfoil gets one line
// however many flights are listed. Only run 0 (first) makes first_outputs, and its slot 0 is
// always airfoil 0.
void Make_Outputs(App& app, Console_Services& services, const Cli_Options& o, const Run_Plan& plan,
                  const std::vector<Shown_Values>& shown, bool first, Run_Result& result) {
  const Airfoil_Store& st = app.st;
  if (o.coefficients) result.coefficients = Report([&] { return Coefficients_File_Text(st); });
  if (o.surface) result.surface = Report([&] { return Surface_File_Text(st); });
  if (o.polar) result.polar = Report([&] { return Polar_Csv_Rows(st, Loaded_Slots(st), Speed_Column(o)); });
  if (o.info && plan.flight == 0) {
    for (std::size_t i = 0; i < plan.airfoils.size(); ++i) {
      result.info += Info_Line(st, static_cast<int>(i), o.airfoils[static_cast<std::size_t>(plan.airfoils[i])].text,
                               shown[i], o.json);
    }
  }
  if (!first) return;
  if (o.coordinates) {
    result.first_outputs.push_back({*o.coordinates, Report([&] { return Coordinate_File_Text(st, 0, o.layout); })});
  }
  if (o.dxf) {
    result.first_outputs.push_back(
        {*o.dxf, Report([&] { return Dxf_File_Text(st, 0, o.dxf_form, o.dxf_placement); })});
  }
  for (const auto& chart : o.charts) {
    // Chart_File reports trouble through the services instead of throwing, so a rise in the
    // failure count across the call marks this chart as failed.
    const int failures = services.Failures();
    std::string file = Chart_File(app, chart.kind, chart.path);
    if (services.Failures() > failures) throw Run_Failed(msg::Chart_Not_Drawn(chart.path));
    result.first_outputs.push_back({chart.path, std::move(file)});
  }
}

// The rows and lines of a run that failed, so that a batch tells which airfoils failed.
void Make_Failed_Outputs(const Airfoil_Store& st, const Cli_Options& o, const Run_Plan& plan, Run_Result& result) {
  // Slot index i gives the row for the airfoil that run loaded in that slot.
  for (std::size_t i = 0; i < plan.airfoils.size(); ++i) {
    const std::string& text = o.airfoils[static_cast<std::size_t>(plan.airfoils[i])].text;
    if (o.polar) result.polar += Failed_Polar_Rows(st, static_cast<int>(i), text, Speed_Column(o));
    if (o.info && plan.flight == 0) result.info += Failed_Info_Line(text, o.json);
  }
}

// Tells where the run's state dump went. A run among several writes its dump in its own
// program folder; it is moved to the dump folder as Errors-N.txt, N the run's number.
void Tell_Dump(const Cli_Options& o, const Airfoil_Store& st, int number, bool several, std::ostream& messages) {
  std::error_code ec;
  std::string dump = st.Dump_Folder + "Errors.txt";
  // With several runs the dump lies in the run's program folder, which the Program_Run destructor
  // removes. Example: run number 2 moves it to Errors-3.txt.
  if (several && fs::exists(dump, ec)) {
    const std::string target = Dump_Folder(o) + "Errors-" + std::to_string(number + 1) + ".txt";
    fs::rename(dump, target, ec);
    // rename can fail, for instance across file systems, so the file is copied instead.
    if (ec) {
      ec.clear();
      fs::copy_file(dump, target, fs::copy_options::overwrite_existing, ec);
    }
    if (!ec) dump = target;
  }
  messages << "corvane-cli: " << (fs::exists(dump, ec) ? msg::Dump_Kept(dump) : msg::Dump_Not_Written(dump)) << "\n";
}

Run_Result Run_One(const Cli_Options& o, const Run_Plan& plan, int number, const Run_Places& places, bool several) {
  Run_Result result;
  std::ostringstream messages;
  // The Program_Run lives to the end of this function, so Tell_Dump below still finds its folder
  // before the destructor removes it.
  Program_Run run(places, number, messages);
  std::vector<Shown_Values> shown(plan.airfoils.size());
  try {
    run.Start(several ? run.Folder() : Dump_Folder(o));
    run.Analyse(o, plan.airfoils, plan.flight, shown);
    Make_Outputs(run.app, run.services, o, plan, shown, number == 0, result);
  } catch (const Run_Failed& failure) {
    messages << "corvane-cli: " << failure.what() << "\n";
    result.failed = true;
  } catch (const std::exception& e) {
    messages << "corvane-cli: " << msg::Failed_With_Error(Error_Number(e)) << "\n";
    result.failed = true;
  }
  if (result.failed) {
    // Discards anything made before the failure, first_outputs included, so a failed run gives
    // only the failed rows and lines.
    result = Run_Result{{}, true, {}, {}, {}, {}, {}};
    Make_Failed_Outputs(*run.store, o, plan, result);
  }
  if (run.services.Dumps() > 0) Tell_Dump(o, *run.store, number, several, messages);
  result.messages = messages.str();
  return result;
}

}  // namespace

// The folder is run-N, N the run number plus one, under the work folder; errors are held in ec and
// not reported. The symlink gives the run the profile tables without copying them, and folder_
// ends in "/".
Program_Run::Program_Run(const Run_Places& places, int number, std::ostream& messages)
    : store(Make_Store()), services(messages), app{*store, window, services, picture} {
  // The profile tables of the data folder are linked into the program folder.
  const fs::path folder = fs::path(places.work_folder) / ("run-" + std::to_string(number + 1));
  std::error_code ec;
  fs::create_directories(folder, ec);
  const fs::path profiles = fs::path(places.data_folder) / "NACAProfiles";
  if (!places.data_folder.empty() && fs::is_directory(profiles, ec)) {
    fs::create_directory_symlink(fs::absolute(profiles, ec), folder / "NACAProfiles", ec);
  }
  folder_ = folder.string() + "/";
}

// Removes the program folder with everything in it, a dump left there included.
Program_Run::~Program_Run() {
  std::error_code ec;
  fs::remove_all(folder_, ec);
}

// The dump folder is set after Start_Up has run.
void Program_Run::Start(const std::string& dump_folder) {
  std::error_code ec;
  Start_Up(app, folder_, fs::current_path(ec).string());
  store->Dump_Folder = dump_folder;
}

// The flight index is used only in the Reynolds-number mode. The other modes are set by Set_Mode,
// after every airfoil has been loaded into its slot.
void Program_Run::Analyse(const Cli_Options& o, const std::vector<int>& airfoils, int flight,
                          std::vector<Shown_Values>& shown) {
  shown.resize(airfoils.size());
  Choose_Options(app, o);
  Set_Surface_Conditions(app, services, o);
  if (std::holds_alternative<std::monostate>(o.mode)) Set_Flight_Condition(app, services, o, flight);
  Set_Sweep(*store, o);
  for (std::size_t i = 0; i < airfoils.size(); ++i) {
    Load_Airfoil(app, services, o.airfoils[static_cast<std::size_t>(airfoils[i])], static_cast<int>(i), shown[i]);
  }
  Set_Mode(app, services, o);
}

std::string Make_Work_Folder() {
  std::error_code ec;
  std::string pattern = (fs::temp_directory_path(ec) / "corvane-cli-XXXXXX").string();
  // mkdtemp replaces the XXXXXX in place. An empty result means no work folder could be made.
  if (ec || mkdtemp(pattern.data()) == nullptr) return {};
  return pattern + "/";
}

// Example: with no --dump-dir and --polar out/p.csv, this gives the absolute path of out followed
// by "/". An output of "-" is skipped, and a bare file name gives the current folder.
std::string Dump_Folder(const Cli_Options& o) {
  fs::path folder;
  if (o.dump_dir) {
    folder = *o.dump_dir;
  } else {
    for (const auto& output : Output_Options(o)) {
      if (!output.where || *output.where == "-") continue;
      folder = fs::path(*output.where).parent_path();
      break;
    }
  }
  std::error_code ec;
  const auto absolute = fs::absolute(folder.empty() ? "." : folder, ec);
  std::string text = (ec ? folder : absolute.lexically_normal()).string();
  if (text.empty() || text.back() != '/') text += '/';
  return text;
}

// Works on a copy because it may set the coefficients output. It returns 1 when a run fails
// outside a batch or writing fails, 3 when a batch had failed runs, and 0 otherwise.
int Run(const Cli_Options& given, const Run_Places& places, std::ostream& out, std::ostream& err) {
  Cli_Options o = given;
  // With no output asked for, the coefficients file goes to standard output.
  const auto outputs = Output_Options(o);
  if (!o.info && std::none_of(outputs.begin(), outputs.end(), [](const Output_Option& x) { return x.where; })) {
    o.coefficients = "-";
  }
  const std::vector<Run_Plan> plan = Plan_Runs(o);
  const int count = static_cast<int>(plan.size());
  std::vector<Run_Result> results(plan.size());
  Progress_Line progress(err, count, places.progress_line && !o.quiet);
  // The second callback clears the progress line and writes a finished run's messages to err, then
  // frees them. The third shows how many runs have finished.
  Run_In_Order(
      count, Thread_Count(o.jobs, count),
      [&](int k) {
        results[static_cast<std::size_t>(k)] = Run_One(o, plan[static_cast<std::size_t>(k)], k, places, count > 1);
      },
      [&](int k) {
        progress.Clear();
        std::string& messages = results[static_cast<std::size_t>(k)].messages;
        err << messages << std::flush;
        messages.clear();
        return true;
      },
      [&](int finished) { progress.Show(finished); });
  progress.Clear();

  const bool some_failed = std::any_of(results.begin(), results.end(), [](const Run_Result& r) { return r.failed; });
  // Outside a batch, one failed run means no output is written at all.
  if (some_failed && !o.batch) return 1;
  // Concatenates one member of every result, through a pointer to member, in plan order.
  const auto joined = [&](std::string Run_Result::*part) {
    std::string text;
    for (const auto& result : results) text += result.*part;
    return text;
  };
  std::vector<Output_Text> texts;
  if (o.coefficients) texts.push_back({*o.coefficients, joined(&Run_Result::coefficients)});
  if (o.surface) texts.push_back({*o.surface, joined(&Run_Result::surface)});
  // The header is written once, before the rows of all runs.
  if (o.polar) texts.push_back({*o.polar, Polar_Csv_Header(Speed_Column(o)) + joined(&Run_Result::polar)});
  // Info lines always go to standard output.
  if (o.info) texts.push_back({"-", joined(&Run_Result::info)});
  // When run 0 failed it made no first_outputs, so each of those outputs that was asked for is
  // reported as not made.
  if (results.front().failed) {
    for (const auto& output : Output_Options(o)) {
      const bool of_first = output.option == "--coordinates" || output.option == "--dxf" || output.option == "--chart";
      if (of_first && output.where) err << "corvane-cli: " << msg::First_Airfoil_Failed(output.option) << "\n";
    }
  }
  for (auto& output : results.front().first_outputs) texts.push_back(std::move(output));
  try {
    // A write failure reaches here as Run_Failed and gives exit code 1.
    Write_Outputs(texts, out);
  } catch (const Run_Failed& failure) {
    err << "corvane-cli: " << failure.what() << "\n";
    return 1;
  }
  return some_failed ? 3 : 0;
}

}  // namespace corvane::cli
