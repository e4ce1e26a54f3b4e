#include "cli/cli_runner.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <utility>
#include <vector>

#include "cli/cli_messages.h"
#include "cli/console_services.h"
#include "commands/main_commands.h"
#include "core/errors.h"
#include "core/format.h"
#include "core/lifecycle.h"
#include "core/whole_file.h"
#include "generators/naca_4_5.h"
#include "geometry_files/coordinate_file.h"
#include "geometry_files/coordinate_file_dialog.h"
#include "reports/coefficient_report.h"
#include "reports/report_values.h"
#include "reports/surface_report.h"
#include "viscous/reynolds_number.h"
#include "viscous/surface_conditions.h"

namespace corvane::cli {

namespace {

class Run_Failed : public std::exception {
 public:
  explicit Run_Failed(std::string_view why) : why_(why) {}
  const char* what() const noexcept override { return why_.c_str(); }

 private:
  std::string why_;
};

// A usage error found only once the program has worked with the options (a flight
// condition the window would not allow).
class Usage_Refused : public Run_Failed {
 public:
  using Run_Failed::Run_Failed;
};

// Options > Viscous and Options > Compressibility, as clicked in the window program.
void Choose_Options(App& app, const Cli_Options& o) {
  if (o.viscous) Run_Command(app, cmd::Viscous);
  if (o.compressibility) Run_Command(app, cmd::Compressibility);
}

// Options > Surface Conditions ...: the values typed into the dialog, then OK.
void Set_Surface_Conditions(App& app, Console_Services& services, const Cli_Options& o) {
  if (!o.roughness && !o.lower_transition && !o.upper_transition) return;
  if (o.roughness) services.Queue_Prompt("Surface Roughness", o.roughness->text);
  if (o.upper_transition) services.Queue_Prompt("Upper Transition Xc", o.upper_transition->text);
  if (o.lower_transition) services.Queue_Prompt("Lower Transition Xc", o.lower_transition->text);
  services.Queue_Dialog([&o](Modal_Dialog& dialog) {
    auto& d = dynamic_cast<Surface_Conditions_Dialog&>(dialog);
    if (o.roughness) d.Roughness_Label_Click();
    if (o.upper_transition) d.Upper_Surface_Transition_Click();
    if (o.lower_transition) d.Lower_Surface_Transition_Click();
    d.UpdateCalcs_Click();
  });
  Run_Command(app, cmd::Surface_Conditions);
  if (!app.st.Dialog_OK) throw Run_Failed(msg::Surface_Conditions_Not_Set);
}

// The "Reynolds Number" dialog (the one of Options > Reynolds Number ..., which the window
// program opens once an airfoil is loaded): the values typed into it, then OK.
void Set_Flight_Condition(App& app, Console_Services& services, const Cli_Options& o) {
  if (!o.altitude && !o.chord && !o.reynolds && !o.velocity) return;
  Reynolds_Number_Dialog d(app);
  d.Form_Load();
  if (o.altitude) {
    services.Queue_Prompt("Altitude (feet)", o.altitude->text);
    d.Altitude_Click();
  }
  if (o.chord) {
    services.Queue_Prompt("Chord (feet)", o.chord->text);
    d.Airfoil_Chord_Click();
  }
  if (o.reynolds) {
    services.Queue_Prompt("Reynolds Number", o.reynolds->text);
    d.Reynold_Click();
  }
  if (o.velocity) {
    services.Queue_Prompt("Free Stream Velocity (ft/sec)", o.velocity->text);
    d.Free_Stream_Velocity_Click();
  }
  d.UpdateCalcs_Click();
  if (!d.Closed() || !app.st.Dialog_OK) throw Run_Failed(msg::Flight_Condition_Not_Set);
}

void Check_Flight_Condition(const Airfoil_Store& st, const Cli_Options& o) {
  if (auto refused = Check_Flight_Values(o, st.Reynolds[0][0], st.Free_Stream_Velocity[0][0], st.Chord[0])) {
    throw Usage_Refused(refused->text);
  }
}

// The sweep of angles, the same for every airfoil, each angle at the set flight condition.
void Set_Sweep(Airfoil_Store& st, const Cli_Options& o) {
  const int n = o.alpha_count - 1;
  st.Num_Alpha = static_cast<std::int16_t>(n);
  const double step = (o.alpha_last - o.alpha_first) / n;
  for (int s = 0; s < Slot_Count; ++s) {
    for (int i = 0; i <= n; ++i) {
      const double degrees = i == n ? o.alpha_last : o.alpha_first + i * step;
      st.AoA[s][i] = degrees * st.Deg_To_Rad;
      st.Reynolds[s][i] = st.Reynolds[s][0];
      st.Free_Stream_Velocity[s][i] = st.Free_Stream_Velocity[s][0];
    }
  }
  st.Display_AoA = std::clamp(st.Display_AoA, st.AoA[0][0], st.AoA[0][n]);
}

// File > Create > NACA 4 and 5 digit ...: the generator opens with the section's settings,
// then OK; the hand-over analyses the section.
void Create_Naca(App& app, Console_Services& services, const Naca_Section& section) {
  Airfoil_Store& st = app.st;
  st.NACA_Type = section.type;
  st.NACA_Thickness = section.thickness;
  st.NACA_MaxMean = section.camber;
  st.NACA_MaxMeanPosition = section.position;
  services.Queue_Dialog([](Modal_Dialog& dialog) {
    dynamic_cast<Naca_4_5_Dialog&>(dialog).OK_Click();
  });
  Run_Command(app, cmd::Create_Naca_4_5);
}

// File > Open ...: the coordinate dialog asks for the file at once and reads it; then OK. A
// file the dialog does not take (unreadable, no points, blank data) leaves it open: Cancel.
void Open_Coordinate_File(App& app, Console_Services& services, const std::string& path) {
  services.Queue_File(path);
  services.Queue_Dialog([](Modal_Dialog& dialog) {
    auto& d = dynamic_cast<Coordinate_File_Dialog&>(dialog);
    d.OK_Click();
    if (!d.Closed()) d.Cancel_Click();
  });
  Run_Command(app, cmd::Open);
}

void Load_Airfoils(App& app, Console_Services& services, const Cli_Options& o) {
  Airfoil_Store& st = app.st;
  constexpr Command Select[] = {cmd::Airfoil_1, cmd::Airfoil_2, cmd::Airfoil_3};
  for (std::size_t k = 0; k < o.airfoils.size(); ++k) {
    const Airfoil_Source& source = o.airfoils[k];
    Run_Command(app, Select[k]);
    if (st.Airfoil != static_cast<int>(k)) throw Run_Failed(msg::No_Slot(source.text));
    const int failures = services.Failures();
    if (source.naca) {
      Create_Naca(app, services, *source.naca);
    } else {
      Open_Coordinate_File(app, services, source.text);
    }
    if (services.Failures() > failures) throw Run_Failed(msg::Not_Analysed(source.text));
    if (!st.Slot_Filled(static_cast<int>(k))) throw Run_Failed(msg::Not_Read(source.text));
  }
}

struct Output {
  const std::optional<std::string>& where;
  std::function<std::string(const Airfoil_Store&)> text;
};

// Every output is made first: the files are staged beside their targets, standard output is
// written, and only then do the files replace their targets.
void Write_Outputs(const Airfoil_Store& st, const Cli_Options& o, std::ostream& out) {
  std::optional<std::string> standard_output = "-";
  const bool none = !o.coefficients && !o.surface && !o.polar && !o.coordinates;
  const Output outputs[] = {
      {none ? standard_output : o.coefficients, Coefficients_File_Text},
      {o.surface, Surface_File_Text},
      {o.polar, Polar_Csv_Text},
      {o.coordinates,
       [](const Airfoil_Store& store) {
         return Coordinate_File_Text(store, 0, Coordinate_Layout::Bottom_Surface_First);
       }},
  };
  std::vector<std::pair<std::string, Staged_File>> files;
  std::optional<std::string> to_standard_output;
  for (const auto& output : outputs) {
    if (!output.where) continue;
    std::string text;
    try {
      text = output.text(st);
    } catch (const std::exception& e) {
      throw Run_Failed(msg::Results_Not_Made(Error_Number(e)));
    }
    if (*output.where == "-") {
      to_standard_output = std::move(text);
      continue;
    }
    files.emplace_back(*output.where, Staged_File());
    if (!files.back().second.Stage(*output.where, text)) throw Run_Failed(msg::File_Not_Written(*output.where));
  }
  if (to_standard_output) {
    out.write(to_standard_output->data(), static_cast<std::streamsize>(to_standard_output->size()));
    out.flush();
    if (!out) throw Run_Failed(msg::Standard_Output_Not_Written);
  }
  for (auto& [path, file] : files) {
    if (!file.Commit()) throw Run_Failed(msg::File_Not_Written(path));
  }
}

std::string Csv_Field(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

}  // namespace

std::string Polar_Csv_Text(const Airfoil_Store& st) {
  std::string text = "airfoil,alpha_deg,cl,cd,cm,reynolds,mach,xtr_upper,xtr_lower,xsep_upper,xsep_lower,status\n";
  const double a = Report_Speed_Of_Sound(st);
  const auto position = [](double x) { return Format(x, "0.0000"); };
  for (const int s : Loaded_Slots(st)) {
    for (int j = 0; j <= st.Num_Alpha; ++j) {
      // An angle whose boundary layer could not be computed has no coefficients; without a
      // boundary layer (inviscid) there is no drag, transition or separation.
      const bool coefficients = st.Angle_State[s][j] == Angle_Status::Computed;
      const bool layer = st.mnuViscous && coefficients;
      text += Csv_Field(st.Airfoil_Name[s]) + ",";
      text += Format(Divide(st.AoA[s][j], st.Deg_To_Rad), "0.00") + ",";
      text += (coefficients ? Format(st.Lift_Coef[s][j], "0.0000") : "") + ",";
      text += (layer ? Format(st.Drag_Coef[s][j], "0.00000") : "") + ",";
      text += (coefficients ? Format(st.Pitch_Coef[s][j], "0.0000") : "") + ",";
      text += Format(st.Reynolds[s][j], "0") + ",";
      text += Format(Divide(st.Free_Stream_Velocity[s][j], a), "0.0000") + ",";
      if (layer) {
        text += position(Upper_Chord_Position(st, s, st.Up_Tran_Len[s][j])) + ",";
        text += position(Lower_Chord_Position(st, s, st.Low_Tran_Len[s][j])) + ",";
        text += position(Upper_Chord_Position(st, s, st.Up_Sep_Len[s][j])) + ",";
        text += position(Lower_Chord_Position(st, s, st.Low_Sep_Len[s][j])) + ",";
      } else {
        text += ",,,,";
      }
      if (!coefficients) {
        text += "failed";
      } else if (layer && Separated_Ahead_Of_Trailing_Edge(st, s, j)) {
        text += "separated";
      } else {
        text += "ok";
      }
      text += "\n";
    }
  }
  return text;
}

std::string Dump_Folder(const Cli_Options& o) {
  std::filesystem::path folder;
  if (o.dump_dir) {
    folder = *o.dump_dir;
  } else {
    for (const auto& output : Output_Options(o)) {
      if (!output.where || *output.where == "-") continue;
      folder = std::filesystem::path(*output.where).parent_path();
      break;
    }
  }
  std::error_code ec;
  const auto absolute = std::filesystem::absolute(folder.empty() ? "." : folder, ec);
  std::string text = (ec ? folder : absolute.lexically_normal()).string();
  if (text.empty() || text.back() != '/') text += '/';
  return text;
}

int Run(const Cli_Options& o, const std::string& program_folder, std::ostream& out, std::ostream& err) {
  auto store = Make_Store();
  Main_Window_State window;
  Console_Services services(err);
  Null_Surface picture(Surface_Kind::Main_Picture, 1000, 600);
  App app{*store, window, services, picture};
  int status = 0;
  try {
    std::error_code ec;
    auto working_folder = std::filesystem::current_path(ec).string();
    Start_Up(app, program_folder, working_folder);
    store->Dump_Folder = Dump_Folder(o);
    Choose_Options(app, o);
    Set_Surface_Conditions(app, services, o);
    Set_Flight_Condition(app, services, o);
    Check_Flight_Condition(*store, o);
    Set_Sweep(*store, o);
    Load_Airfoils(app, services, o);
    Write_Outputs(*store, o, out);
  } catch (const Usage_Refused& refused) {
    err << "corvane-cli: " << refused.what() << "\n" << msg::Try_Help() << "\n";
    return 2;
  } catch (const Run_Failed& failure) {
    err << "corvane-cli: " << failure.what() << "\n";
    status = 1;
  } catch (const std::exception& e) {
    err << "corvane-cli: " << msg::Failed_With_Error(Error_Number(e)) << "\n";
    status = 1;
  }
  if (services.Dumps() > 0) {
    const std::string dump = store->Dump_Folder + "Errors.txt";
    std::error_code ec;
    err << "corvane-cli: " << (std::filesystem::exists(dump, ec) ? msg::Dump_Kept(dump) : msg::Dump_Not_Written(dump))
        << "\n";
  }
  return status;
}

}  // namespace corvane::cli
