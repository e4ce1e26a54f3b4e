#include "cli/user_steps.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>

#include "cli/cli_messages.h"
#include "commands/main_commands.h"
#include "core/format.h"
#include "core/messages.h"
#include "dialogs/constant_lift_dialog.h"
#include "dialogs/control_surface.h"
#include "dialogs/coordinate_file_dialog.h"
#include "dialogs/coordinate_spacing.h"
#include "dialogs/dxf_import_dialog.h"
#include "dialogs/inverse_design_dialog.h"
#include "dialogs/marlow.h"
#include "dialogs/mean_line.h"
#include "dialogs/naca_4_5.h"
#include "dialogs/naca_6_7.h"
#include "dialogs/reynolds_number.h"
#include "dialogs/surface_conditions.h"
#include "dialogs/wing_dialog.h"
#include "dialogs/xyz_import_dialog.h"
#include "viscous/atmosphere.h"

namespace corvane::cli {

namespace {

// The script of the next dialog shown, run on its logic as `Dialog`.
template <class Dialog>
void Queue_Script(Console_Services& services, std::function<void(Dialog&)> script) {
  services.Queue_Dialog([script = std::move(script)](Modal_Dialog& dialog) { script(dynamic_cast<Dialog&>(dialog)); });
}

// Runs a menu command whose dialog the caller queued. True when everything queued was used
// (the dialog was shown and took every typed value); the queues are empty afterwards.
bool Run_Queued(App& app, Console_Services& services, Command command) {
  Run_Command(app, command);
  const bool used = !services.Queue_Left();
  services.Clear_Queues();
  return used;
}

// ---- Airfoils ----

// File > Create > NACA 4 and 5 digit ...: the generator opens with the section's settings,
// then OK.
void Create_Naca(App& app, Console_Services& services, const Naca_Section& section) {
  Airfoil_Store& st = app.st;
  st.NACA_Type = section.type;
  st.NACA_Thickness = section.thickness;
  st.NACA_MaxMean = section.camber;
  st.NACA_MaxMeanPosition = section.position;
  Queue_Script<Naca_4_5_Dialog>(services, [](Naca_4_5_Dialog& d) { d.OK_Click(); });
  Run_Queued(app, services, cmd::Create_Naca_4_5);
}

// The thin-airfoil values a NACA 6 or mean-line dialog shows.
template <class Dialog>
Shown_Values Theory_Values(const Dialog& d) {
  return {{"ideal_cl", "ideal lift coefficient", d.Theoretical_Cl()},
          {"ideal_cm", "ideal pitching moment", d.Theoretical_Cm()},
          {"zero_lift_angle", "angle of zero lift (degrees)", d.Design_Zero_Lift()}};
}

// File > Create > NACA 6 and 7 Series ...: the family chosen, the thickness and the three mean
// lines typed (lines not given: lift 0, a = 1), then OK.
void Create_Naca_6(App& app, Console_Services& services, const Naca_6_Section& section, Shown_Values& shown) {
  if (section.thickness) services.Queue_Prompt("Thickness", section.thickness->text);
  for (int j = 1; j <= Naca_6_7_Dialog::Mean_Lines; ++j) {
    const auto k = static_cast<std::size_t>(j - 1);
    const bool given = k < section.lines.size();
    services.Queue_Prompt("Design Lift Coefficient", given ? section.lines[k].cl.text : "0");
    services.Queue_Prompt("Mean Line Designation", given ? section.lines[k].a.text : "1");
  }
  Queue_Script<Naca_6_7_Dialog>(services, [&](Naca_6_7_Dialog& d) {
    d.Family_Click(section.family);
    if (section.thickness) d.Thickness_Click();
    for (int j = 1; j <= Naca_6_7_Dialog::Mean_Lines; ++j) {
      d.Design_Lift_Click(j);
      d.MeanLine_Click(j);
    }
    shown = Theory_Values(d);
    d.OK_Click();
  });
  Run_Queued(app, services, cmd::Create_Naca_6_7);
}

// File > Create > Marlow ...: the six bars moved to the parameters' positions, then OK.
void Create_Marlow(App& app, Console_Services& services, const Marlow_Section& section, Shown_Values& shown) {
  using P = Marlow_Dialog::Parameter;
  const std::pair<P, double> values[] = {{P::Xc, section.xc}, {P::Xt, section.xt}, {P::D, section.d},
                                         {P::Yc, section.yc}, {P::Yt, section.yt}, {P::Angle, section.angle}};
  Queue_Script<Marlow_Dialog>(services, [&](Marlow_Dialog& d) {
    for (const auto& [parameter, value] : values) {
      const auto& control = Marlow_Dialog::Controls[static_cast<std::size_t>(parameter)];
      d.Bar_Change(parameter, static_cast<int>(std::lround((value - control.Offset) * control.Divisor)));
    }
    shown = {{"design_cl", "design lift coefficient", d.Design_Cl()},
             {"design_cm", "design pitching moment", d.Design_Cm()}};
    d.OK_Click();
  });
  Run_Queued(app, services, cmd::Create_Marlow);
}

// File > Inverse Design ...: the window opens, takes a sample design or opens a parameter
// file, "Create", then OK (its question about the unsaved design answered so it closes).
void Create_Inverse(App& app, Console_Services& services, const Inverse_Design_Source& source, Shown_Values& shown) {
  using Start = Inverse_Design_Source::Start;
  if (source.start == Start::File) services.Queue_File(source.file);
  Queue_Script<Inverse_Design_Dialog>(services, [&](Inverse_Design_Dialog& d) {
    switch (source.start) {
      case Start::Symmetric: d.mnuAirfoilDefault1_Click(); break;
      case Start::Nonsymmetric: d.mnuAirfoilDefault2_Click(); break;
      case Start::File: d.mnuFileOpen_Click(); break;
    }
    if (!d.Closed()) d.Create_Button_Click();
    shown = {{"design_cl", "design lift coefficient", d.Lift()}, {"design_cm", "design pitching moment", d.Pitch()}};
    if (!d.Closed()) d.UpdateCalcs_Click();
    if (!d.Closed()) d.Cancel_Click();
  });
  Run_Queued(app, services, cmd::Inverse_Design);
}

// The name a user types for an airfoil read from a file without one: the file's name without
// its folder and extension, and the outline's number when one was asked for.
std::string Typed_Name(const std::string& path, std::string_view suffix) {
  return std::filesystem::path(path).stem().string() + std::string(suffix);
}

// File > Open ...: the coordinate dialog asks for the file at once and reads it; then OK. A
// file the dialog does not take (unreadable, no points, blank data) leaves it open: Cancel.
void Open_Coordinate_File(App& app, Console_Services& services, const std::string& path) {
  services.Queue_File(path);
  Queue_Script<Coordinate_File_Dialog>(services, [](Coordinate_File_Dialog& d) {
    d.OK_Click();
    if (!d.Closed()) d.Cancel_Click();
  });
  Run_Queued(app, services, cmd::Open);
}

// File > Import > Drawing Interchange ...: "No" to the outlines before the one wanted, "Yes"
// to it; the name typed; then OK.
void Import_Drawing(App& app, Console_Services& services, const Drawing_File& file, const std::string& text) {
  services.Queue_File(file.path);
  for (int n = 1; n < file.outline; ++n) services.Queue_Answer(std::string(corvane::msg::Dxf_Correct_Airfoil), Answer::No);
  const std::string name = Typed_Name(file.path, text.substr(file.path.size()));
  Queue_Script<Dxf_Import_Dialog>(services, [name](Dxf_Import_Dialog& d) {
    d.Name_Change(name);
    d.OK_Click();
    if (!d.Closed()) d.Cancel_Click();
  });
  Run_Queued(app, services, cmd::Import_Dxf);
}

// File > Import > X, Y, Z Data ...: the name typed, then OK.
void Import_Points(App& app, Console_Services& services, const Point_File& file) {
  services.Queue_File(file.path);
  const std::string name = Typed_Name(file.path, "");
  Queue_Script<Xyz_Import_Dialog>(services, [name](Xyz_Import_Dialog& d) {
    d.Name_Change(name);
    d.OK_Click();
    if (!d.Closed()) d.Cancel_Click();
  });
  Run_Queued(app, services, cmd::Import_Xyz);
}

// ---- Modifiers: each returns whether its dialog closed with OK ----

// Edit > Control Surface Modeling ...: the type, the hinge (and break point, hinge height)
// typed, the deflection's bar moved, then OK.
bool Apply_Flap(App& app, Console_Services& services, const Flap& flap) {
  services.Queue_Prompt("x/c", flap.hinge_x.text);
  if (flap.break_x) services.Queue_Prompt("x/c", flap.break_x->text);
  if (flap.hinge_y) services.Queue_Prompt("y/c", flap.hinge_y->text);
  bool ok = false;
  Queue_Script<Control_Surface_Dialog>(services, [&](Control_Surface_Dialog& d) {
    d.Type_Click(flap.type);
    d.Hinge_Xc_Click();
    if (flap.break_x) d.BreakPoint_Xc_Click();
    if (flap.hinge_y) d.Hinge_Yc_Click();
    // Deflection = (300 - position) / 10 degrees.
    d.Rotation_Angle_Bar_Change(static_cast<int>(std::lround(300 - 10 * flap.angle)));
    d.OK_Click();
    ok = d.Closed();
  });
  return Run_Queued(app, services, cmd::Control_Surface) && ok;
}

// Edit > Coordinate Spacing ...: an option, or "Double the number of points", then OK.
bool Apply_Respace(App& app, Console_Services& services, const Respace& respace) {
  const Airfoil_Store& st = app.st;
  if (respace.points == 0 && st.Foil_Data_Count[st.Airfoil] > Coordinate_Spacing_Dialog::Largest_Doubled) {
    return false;  // the dialog leaves so many points as they are
  }
  bool ok = false;
  Queue_Script<Coordinate_Spacing_Dialog>(services, [&](Coordinate_Spacing_Dialog& d) {
    const auto& options = Coordinate_Spacing_Dialog::Option_Points;
    const auto option = std::find(options.begin(), options.end(), respace.points);
    if (option == options.end()) {
      d.DoubleSurface_Click();
    } else {
      d.Option_Click(static_cast<int>(option - options.begin()));
    }
    d.OK_Click();
    ok = d.Closed();
  });
  return Run_Queued(app, services, cmd::Coordinate_Spacing) && ok;
}

// Edit > Mean Line Modification ...: the base and the type chosen, the three lines typed (lines
// not given add nothing), then OK.
bool Apply_Mean_Line(App& app, Console_Services& services, const Mean_Line_Change& change, Shown_Values& shown) {
  for (std::size_t k = 0; k < Mean_Line_Dialog::Mean_Lines; ++k) {
    const bool given = k < change.lines.size();
    if (change.six_digit) {
      services.Queue_Prompt("Design Lift Coefficient", given ? change.lines[k].first.text : "0");
      services.Queue_Prompt("Mean Line Designation", given ? change.lines[k].second.text : "1");
    } else {
      services.Queue_Prompt("Maximum Displacement", given ? change.lines[k].first.text : "0");
      services.Queue_Prompt("Chordwide Postion Of Maximum", given ? change.lines[k].second.text : "0");
    }
  }
  bool ok = false;
  Queue_Script<Mean_Line_Dialog>(services, [&](Mean_Line_Dialog& d) {
    if (!d.OK_Enabled()) {
      d.Cancel_Click();
      return;
    }
    if (change.thickness_base) {
      d.Thickness_Distribution_Click();
    } else {
      d.Current_Airfoil_Click();
    }
    if (change.six_digit) {
      d.Six_Digit_Click();
    } else {
      d.Four_Digit_Click();
    }
    for (int j = 1; j <= Mean_Line_Dialog::Mean_Lines; ++j) {
      d.Design_Lift_Click(j);
      d.MeanLine_Click(j);
    }
    shown = Theory_Values(d);
    d.OK_Click();
    ok = d.Closed();
  });
  return Run_Queued(app, services, cmd::Mean_Line) && ok;
}

const char* Modifier_Option(const Modifier& modifier) {
  constexpr const char* names[] = {"--flap", "--respace", "--meanline"};
  return names[modifier.index()];
}

}  // namespace

void Choose_Options(App& app, const Cli_Options& o) {
  if (o.viscous) Run_Command(app, cmd::Viscous);
  if (o.compressibility) Run_Command(app, cmd::Compressibility);
}

void Set_Surface_Conditions(App& app, Console_Services& services, const Cli_Options& o) {
  if (!o.roughness && !o.lower_transition && !o.upper_transition) return;
  if (o.roughness) services.Queue_Prompt("Surface Roughness", o.roughness->text);
  if (o.upper_transition) services.Queue_Prompt("Upper Transition Xc", o.upper_transition->text);
  if (o.lower_transition) services.Queue_Prompt("Lower Transition Xc", o.lower_transition->text);
  Queue_Script<Surface_Conditions_Dialog>(services, [&o](Surface_Conditions_Dialog& d) {
    if (o.roughness) d.Roughness_Label_Click();
    if (o.upper_transition) d.Upper_Surface_Transition_Click();
    if (o.lower_transition) d.Lower_Surface_Transition_Click();
    d.UpdateCalcs_Click();
  });
  if (!Run_Queued(app, services, cmd::Surface_Conditions) || !app.st.Dialog_OK) {
    throw Run_Failed(msg::Surface_Conditions_Not_Set);
  }
}

void Set_Flight_Condition(App& app, Console_Services& services, const Cli_Options& o, int flight) {
  if (!o.altitude && !o.chord && o.reynolds.empty() && o.velocity.empty()) return;
  const auto k = static_cast<std::size_t>(flight);
  // The dialog of Options > Reynolds Number ..., which the window program opens once an airfoil
  // is loaded.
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
  if (!o.reynolds.empty()) {
    services.Queue_Prompt("Reynolds Number", o.reynolds[k].text);
    d.Reynold_Click();
  }
  if (!o.velocity.empty()) {
    services.Queue_Prompt("Free Stream Velocity (ft/sec)", o.velocity[k].text);
    d.Free_Stream_Velocity_Click();
  }
  d.UpdateCalcs_Click();
  if (!d.Closed() || !app.st.Dialog_OK) throw Run_Failed(msg::Flight_Condition_Not_Set);

  // The values exactly as given (nothing is loaded yet, so no coordinates need rescaling).
  Airfoil_Store& st = app.st;
  const Exact_Flight f = Flight_Of(o, flight);
  st.Altitude = f.altitude;
  st.Density = f.density;
  st.Viscosity = f.viscosity;
  st.Mach = f.speed / Speed_Of_Sound(Atmosphere_Temperature(f.altitude));
  for (int s = 0; s < Slot_Count; ++s) {
    st.Chord[s] = f.chord;
    for (int i = 0; i <= Max_Alpha_Index; ++i) {
      st.Reynolds[s][i] = f.reynolds;
      st.Free_Stream_Velocity[s][i] = f.speed;
    }
  }
}

void Set_Sweep(Airfoil_Store& st, const Cli_Options& o) {
  const std::vector<double> degrees = Sweep_Degrees(o);
  const int n = static_cast<int>(degrees.size()) - 1;
  st.Num_Alpha = static_cast<std::int16_t>(n);
  for (int s = 0; s < Slot_Count; ++s) {
    for (int i = 0; i <= n; ++i) {
      st.AoA[s][i] = degrees[static_cast<std::size_t>(i)] * st.Deg_To_Rad;
      st.Reynolds[s][i] = st.Reynolds[s][0];
      st.Free_Stream_Velocity[s][i] = st.Free_Stream_Velocity[s][0];
    }
  }
  st.Display_AoA = std::clamp(st.Display_AoA, st.AoA[0][0], st.AoA[0][n]);
}

void Load_Airfoil(App& app, Console_Services& services, const Airfoil_Source& source, int slot, Shown_Values& shown) {
  Airfoil_Store& st = app.st;
  constexpr Command Select[] = {cmd::Airfoil_1, cmd::Airfoil_2, cmd::Airfoil_3};
  Run_Command(app, Select[slot]);
  if (st.Airfoil != slot) throw Run_Failed(msg::No_Slot(source.text));
  int failures = services.Failures();
  std::visit(
      [&](const auto& kind) {
        using Kind = std::decay_t<decltype(kind)>;
        if constexpr (std::is_same_v<Kind, Coordinate_File>) Open_Coordinate_File(app, services, kind.path);
        if constexpr (std::is_same_v<Kind, Naca_Section>) Create_Naca(app, services, kind);
        if constexpr (std::is_same_v<Kind, Naca_6_Section>) Create_Naca_6(app, services, kind, shown);
        if constexpr (std::is_same_v<Kind, Marlow_Section>) Create_Marlow(app, services, kind, shown);
        if constexpr (std::is_same_v<Kind, Inverse_Design_Source>) Create_Inverse(app, services, kind, shown);
        if constexpr (std::is_same_v<Kind, Drawing_File>) Import_Drawing(app, services, kind, source.text);
        if constexpr (std::is_same_v<Kind, Point_File>) Import_Points(app, services, kind);
      },
      source.kind);
  if (services.Failures() > failures) throw Run_Failed(msg::Not_Analysed(source.text));
  if (!st.Slot_Filled(slot)) throw Run_Failed(msg::Not_Read(source.text));

  for (const Modifier& modifier : source.modifiers) {
    failures = services.Failures();
    const bool applied = std::visit(
        [&](const auto& m) {
          using Kind = std::decay_t<decltype(m)>;
          if constexpr (std::is_same_v<Kind, Flap>) return Apply_Flap(app, services, m);
          if constexpr (std::is_same_v<Kind, Respace>) return Apply_Respace(app, services, m);
          if constexpr (std::is_same_v<Kind, Mean_Line_Change>) return Apply_Mean_Line(app, services, m, shown);
        },
        modifier);
    if (services.Failures() > failures) throw Run_Failed(msg::Not_Analysed(source.text));
    if (!applied || !st.Slot_Filled(slot)) throw Run_Failed(msg::Not_Modified(source.text, Modifier_Option(modifier)));
  }
}

void Set_Mode(App& app, Console_Services& services, const Cli_Options& o) {
  bool ok = false;
  if (const auto* lift = std::get_if<Constant_Lift_Mode>(&o.mode)) {
    if (o.chord) services.Queue_Prompt("Chord (feet)", o.chord->text);
    if (o.altitude) services.Queue_Prompt("Altitude (feet)", o.altitude->text);
    // The maximum first: the dialog keeps the two speeds 10 ft/s apart by moving the other.
    services.Queue_Prompt("Maximum Velocity (ft/sec)", lift->max_speed.text);
    services.Queue_Prompt("Minimum Velocity (ft/sec)", lift->min_speed.text);
    Queue_Script<Constant_Lift_Dialog>(services, [&](Constant_Lift_Dialog& d) {
      if (o.chord) d.Airfoil_Chord_Click();
      if (o.altitude) d.Altitude_Click();
      d.Maximum_V_Click();
      d.Minimum_V_Click();
      d.UpdateCalcs_Click();
      ok = d.Closed() && app.st.Dialog_OK;
    });
    if (!Run_Queued(app, services, cmd::Constant_Lift) || !ok) throw Run_Failed(msg::Flight_Condition_Not_Set);
  } else if (const auto* wing = std::get_if<Wing_Mode>(&o.mode)) {
    // The root first: a tip longer than the root would push the root bar up.
    const std::pair<const char*, const Typed_Value*> entries[] = {
        {"Gross weight (pounds)", &wing->weight},     {"Wing Span (feet)", &wing->span},
        {"Maximum Velocity (ft/sec)", &wing->max_speed}, {"Root Chord (feet)", &wing->root_chord},
        {"Tip Chord (feet)", &wing->tip_chord},       {"Incidence (degrees)", &wing->incidence},
        {"Washout (degrees)", &wing->washout}};
    for (const auto& [prompt, value] : entries) services.Queue_Prompt(prompt, value->text);
    if (o.altitude) services.Queue_Prompt("Altitude (feet)", o.altitude->text);
    Queue_Script<Wing_Dialog>(services, [&](Wing_Dialog& d) {
      d.Gross_Weight_Click();
      d.Wing_Span_Click();
      d.Max_Speed_FPS_Click();
      d.Airfoil_Root_Chord_Click();
      d.Airfoil_Tip_Chord_Click();
      d.Incidence_Degrees_Click();
      d.Washout_Degrees_Click();
      if (o.altitude) d.Altitude_Click();
      d.UpdateCalcs_Click();
      ok = d.Closed() && app.st.Dialog_OK;
    });
    if (!Run_Queued(app, services, cmd::Wing_Simulation) || !ok) throw Run_Failed(msg::Flight_Condition_Not_Set);
    const Airfoil_Store& st = app.st;
    if (!st.Slot_Filled(0)) throw Run_Failed(msg::Wing_Not_Analysed);
  }
}

}  // namespace corvane::cli
