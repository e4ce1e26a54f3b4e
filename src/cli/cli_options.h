// The command line of corvane-cli: what it asks for, and the parsing with its usage errors.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "geometry_files/coordinate_file.h"
#include "geometry_files/dxf_writer.h"
#include "reports/charts.h"

namespace corvane::cli {

// A number as given, and its text, which goes into a dialog's typed entry as given.
struct Typed_Value {
  double value = 0;
  std::string text;
};

// ---- Airfoils: one of these per AIRFOIL argument ----

// A coordinate file (File > Open).
struct Coordinate_File {
  std::string path;
};

// A NACA 4- or 5-digit section, in the generator's own terms.
struct Naca_Section {
  std::int16_t type = 4;    // 4, or the 5-digit mean line 210 .. 250
  double thickness = 12;    // per cent of chord
  double camber = 0;        // 4-digit: per cent of chord
  double position = 0;      // 4-digit: per cent of chord
};

// A NACA 6- or 7-series section: a family of the generator (an index into its families),
// the thickness typed (none for the two fixed sections) and up to three a= mean lines.
struct Naca_6_Section {
  struct Mean_Line {
    Typed_Value cl, a;
  };
  int family = 0;
  std::optional<Typed_Value> thickness;
  std::vector<Mean_Line> lines;
};

// A Marlow section: the generator's six parameters.
struct Marlow_Section {
  double xc = 0, yc = 0, xt = 0, yt = 0, d = 0, angle = 0;
};

// The inverse-design window's airfoil: one of its two sample designs, or a parameter file.
struct Inverse_Design_Source {
  enum class Start { Symmetric, Nonsymmetric, File };
  Start start = Start::Symmetric;
  std::string file;
};

// A drawing-interchange file (File > Import > Drawing Interchange) and the valid outline
// taken, counted from 1.
struct Drawing_File {
  std::string path;
  int outline = 1;
};

// An x, y, z point file (File > Import > X, Y, Z Data).
struct Point_File {
  std::string path;
};

using Airfoil_Kind = std::variant<Coordinate_File, Naca_Section, Naca_6_Section, Marlow_Section,
                                  Inverse_Design_Source, Drawing_File, Point_File>;

// ---- Modifiers: applied, in the order given, to the airfoil before them ----

// Edit > Control Surface Modeling: a hinge type 1 .. 7, its place and the deflection.
struct Flap {
  int type = 1;
  Typed_Value hinge_x;
  double angle = 0;  // degrees, positive raises the trailing edge
  std::optional<Typed_Value> hinge_y;  // types 6 and 7
  std::optional<Typed_Value> break_x;  // type 4
};

// Edit > Coordinate Spacing: an option's number of points, or 0 to double them.
struct Respace {
  int points = 0;
};

// Edit > Mean Line Modification: the base, the type of the added lines and their values
// (cl and a, or camber and position in per cent).
struct Mean_Line_Change {
  struct Line {
    Typed_Value first, second;
  };
  bool thickness_base = false;
  bool six_digit = true;
  std::vector<Line> lines;
};

using Modifier = std::variant<Flap, Respace, Mean_Line_Change>;

// One AIRFOIL argument with the modifiers that follow it.
struct Airfoil_Source {
  std::string text;  // as given
  Airfoil_Kind kind;
  std::vector<Modifier> modifiers;
};

// ---- Operating modes besides the Reynolds-number mode ----

struct Constant_Lift_Mode {
  Typed_Value min_speed, max_speed;  // ft/s
};

struct Wing_Mode {
  Typed_Value weight, span, max_speed, root_chord, tip_chord, incidence, washout;
};

// ---- Outputs ----

struct Chart_Output {
  Chart_Kind kind = Chart_Kind::Alpha_Plot;
  std::string path;
};

struct Cli_Options {
  std::vector<Airfoil_Source> airfoils;
  bool batch = false;
  int jobs = 0;  // 0: one per core
  bool quiet = false;
  bool viscous = false;
  // Lists: one run per value.
  std::vector<Typed_Value> reynolds, velocity;
  std::optional<Typed_Value> chord, altitude;
  std::variant<std::monostate, Constant_Lift_Mode, Wing_Mode> mode;
  double alpha_first = -8, alpha_last = 22;
  int alpha_count = 9;
  // The angles one by one (degrees), in place of FIRST:LAST:COUNT when not empty (the Python
  // module gives them so; see Check_Angles).
  std::vector<double> alpha_list;
  bool compressibility = false;
  std::optional<Typed_Value> roughness, lower_transition, upper_transition;
  // Output files; "-" is standard output.
  std::optional<std::string> coefficients, surface, polar, coordinates, dxf;
  Coordinate_Layout layout = Coordinate_Layout::Bottom_Surface_First;
  Dxf_Form dxf_form = Dxf_Form::Continuous_Polyline;
  Dxf_Placement dxf_placement;
  std::vector<Chart_Output> charts;
  bool info = false, json = false;
  // The folder of a state dump (default: beside the output files).
  std::optional<std::string> dump_dir;
  bool help = false, version = false;
};

// The output options that name a file, in their order, each with its option name.
struct Output_Option {
  std::string_view option;
  std::optional<std::string> where;
};
std::vector<Output_Option> Output_Options(const Cli_Options& o);

// How many runs the options ask for: one per airfoil of a batch (one for all airfoils
// otherwise), times one per Reynolds number or speed listed.
int Flight_Count(const Cli_Options& o);

struct Usage_Error {
  std::string text;
};

// The angles of the sweep in degrees: alpha_list, or alpha_count angles evenly spaced from
// alpha_first to alpha_last (the last exactly alpha_last).
std::vector<double> Sweep_Degrees(const Cli_Options& o);

// The angles of a sweep given one by one, `name` being what they were given as: at least
// `least` and at most as many as --alpha allows, each within its range, in increasing order.
std::optional<Usage_Error> Check_Angles(std::string_view name, const std::vector<double>& degrees, int least);

// Parses the arguments that follow the program's name.
std::variant<Cli_Options, Usage_Error> Parse_Arguments(const std::vector<std::string>& arguments);

// The flight condition of the Reynolds-number mode, taken exactly as given: the standard
// atmosphere at the altitude, the chord, and the Reynolds number (or speed) of entry
// `flight` of the list, with the speed (or Reynolds number) that follows from them. Values
// not given are the program's defaults.
struct Exact_Flight {
  double altitude = 0, density = 0, viscosity = 0, chord = 0, reynolds = 0, speed = 0;
};
Exact_Flight Flight_Of(const Cli_Options& o, int flight);

}  // namespace corvane::cli
