/*
 * Turns the command-line arguments into a Cli_Options, or into the first Usage_Error met.
 * Parse_Arguments walks the arguments once. Bare words, and every word after "--", go to
 * Parse_Airfoil. Flags set booleans, and valued options take their values after "=" or from the
 * next arguments and pass them to handlers that check ranges and write into the options. Modifiers
 * attach to the airfoil read last, so argument order matters. Once all arguments are read,
 * Check_Together checks the options against each other. Flight_Of, Flight_Count, Sweep_Degrees and
 * Check_Angles derive flight conditions and angle sweeps from the result.
 */
#include "cli/cli_options.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>

#include "cli/cli_messages.h"
#include "core/format.h"
#include "dialogs/control_surface.h"
#include "dialogs/coordinate_spacing.h"
#include "dialogs/marlow.h"
#include "dialogs/naca_6_7.h"
#include "generators/control_surface_geometry.h"
#include "viscous/atmosphere.h"

namespace corvane::cli {

namespace {

// The program's start-up flight condition.
constexpr double Default_Reynolds = 3000000;
// Used by Flight_Of when --chord is absent. The speed then follows from Default_Reynolds and this
// chord, which is in feet as Chord_Range shows.
constexpr double Default_Chord = 4;

// The allowed range of a number; the same as the program's own dialogs allow.
struct Range {
  // Inclusive bounds: Check_Range rejects only values strictly below low or strictly above high.
  double low, high;
  // The range as it appears in messages, units included. Chord_Range shows 1/6 as 0.167.
  std::string text;
};
const Range Reynolds_Range{20000, 20000000, "20000..20000000"};
const Range Velocity_Range{0.1, 500, "0.1..500 ft/s"};
const Range Chord_Range{1.0 / 6, 10, "0.167..10 ft"};
const Range Altitude_Range{0, 32000, "0..32000 ft"};
const Range Roughness_Range{0, 6, "0..6"};
const Range Transition_Range{0, 1, "0..1"};
const Range Angle_Range{-90, 90, "-90..90 degrees"};
// An --alpha COUNT must lie in 2..31. Check_Angles uses Max_Angles as the upper bound for any
// sweep, and its caller gives the lower bound.
constexpr int Min_Angles = 2, Max_Angles = 31;
// The NACA 6- and 7-series generator.
const Range Naca_6_Thickness_Range{6, 21, "6..21"};
const Range Design_Lift_Range{-1, 1, "-1..1"};
const Range A_Range{0, 1, "0..1"};
// For single-thickness families, the THICKNESS field must parse to exactly this value and no
// other.
constexpr double Fixed_Section_Thickness = 15;
// The control-surface dialog.
const Range Hinge_X_Range{0.4, 0.9, "0.4..0.9"};
const Range Hinge_Y_Range{-0.2, 0, "-0.2..0"};
const Range Deflection_Range{-30, 30, "-30..30 degrees"};
// Parse_Flap uses this range in place of Deflection_Range only for the Simple_Flap type.
const Range Flap_Deflection_Range{-60, 0, "-60..0 degrees"};
// The mean-line modification.
const Range Camber_Range{-10, 10, "-10..10"};
const Range Position_Range{0, 100, "0..100"};
// The constant-lift dialog.
const Range Minimum_Speed_Range{5, 220, "5..220 ft/s"};
const Range Maximum_Speed_Range{50, 500, "50..500 ft/s"};
// MAX_SPEED must be at least MIN_SPEED plus this value. For example, 50:59 is rejected and 50:60
// is accepted.
constexpr double Least_Speed_Difference = 10;
// The wing dialog.
const Range Weight_Range{400, 4000, "400..4000 lb"};
const Range Span_Range{10, 50, "10..50 ft"};
const Range Wing_Speed_Range{7, 587, "7..587 ft/s"};
const Range Twist_Range{-10, 10, "-10..10 degrees"};
// Upper bound for --jobs. Values must be whole numbers from 1 to 1024.
constexpr int Most_Jobs = 1024;
// More outlines than a drawing file could hold.
constexpr int Most_Outlines = 1000000;

// Accepts both built strings and the string_view constants of the message file.
Usage_Error Error(std::string_view text) { return {std::string(text)}; }

std::string Lower(std::string_view text) {
  std::string lower(text);
  // Each byte is cast to unsigned char so that tolower is defined for bytes above 127. The text is
  // lowered byte by byte, not by character.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower;
}

// Always returns at least one part. Empty text gives one empty part, and adjacent or trailing
// separators give empty parts: "a,,b" gives "a", "", "b". On the last pass found is npos, and
// substr clamps the length to the end of the text.
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  std::size_t at = 0;
  for (auto found = text.find(separator);; found = text.find(separator, at)) {
    parts.emplace_back(text.substr(at, found - at));
    if (found == std::string_view::npos) break;
    at = found + 1;
  }
  return parts;
}

std::optional<Usage_Error> Check_Range(const std::string& name, double value, const Range& range) {
  if (value < range.low || value > range.high) return Error(msg::Outside_Range(name, value, range.text));
  return std::nullopt;
}

// A number in a range; `name` is the option (or the option and the field) it belongs to.
std::variant<Typed_Value, Usage_Error> Number_In(const std::string& name, const std::string& text,
                                                 const Range& range) {
  // The Typed_Value keeps the trimmed text as typed beside the number, so later messages such as
  // Given_Or_Default can echo the user's own spelling.
  const auto value = Parse_Number(text);
  if (!value) return Error(msg::Needs_Number(name, range.text, text));
  if (auto error = Check_Range(name, *value, range)) return *error;
  return Typed_Value{*value, std::string(Trim(text))};
}

// Gets a number into `field`; false with the error in `error`.
bool Take_Number(const std::string& name, const std::string& text, const Range& range, Typed_Value& field,
                 std::optional<Usage_Error>& error) {
  // On failure the error is stored and `field` is left as it was.
  auto parsed = Number_In(name, text, range);
  if (auto* e = std::get_if<Usage_Error>(&parsed)) {
    error = *e;
    return false;
  }
  field = std::get<Typed_Value>(parsed);
  return true;
}

// "1,500,000": digits grouped in thousands, which a list would take for three numbers.
// One of the names given, in any case.
template <class T>
std::optional<Usage_Error> Choice(const std::string& option, const std::string& text,
                                  const std::vector<std::pair<const char*, T>>& choices, T& field) {
  // Text is compared after lowering, so every choice name must be written in lower case. The list
  // of names is only used when nothing matched, and by then it holds every name.
  std::string names;
  for (const auto& [name, value] : choices) {
    if (Lower(text) == name) {
      field = value;
      return std::nullopt;
    }
    names += (names.empty() ? "" : ", ") + std::string(name);
  }
  return Error(msg::Needs_One_Of(option, names, text));
}

// Digits only. No sign or decimal point is allowed, and empty text is false.
bool All_Digits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

// True when the first group has 1 to 3 digits and each later group has exactly 3. "1,500,000" is
// true, "10,20" is false because "20" has two digits, and "1500,000" is false.
bool Looks_Grouped(std::string_view text) {
  const auto parts = Split(text, ',');
  if (parts.size() < 2 || parts[0].empty() || parts[0].size() > 3) return false;
  for (std::size_t k = 0; k < parts.size(); ++k) {
    if ((k > 0 && parts[k].size() != 3) || !All_Digits(parts[k])) return false;
  }
  return true;
}

// A list of numbers separated by commas.
std::optional<Usage_Error> Number_List(const std::string& option, const std::string& text, const Range& range,
                                       std::vector<Typed_Value>& list) {
  // The list is cleared first, so a repeated option replaces the earlier list instead of adding to
  // it. Grouping is only tested after a part fails. For example, --reynolds 1,500,000 fails on
  // "1", which is below 20000, and is then reported as a grouped number, not as a range error.
  list.clear();
  for (const auto& part : Split(text, ',')) {
    auto parsed = Number_In(option, part, range);
    if (auto* error = std::get_if<Usage_Error>(&parsed)) {
      if (Looks_Grouped(text)) return Error(msg::List_Not_Grouped(option, text));
      return *error;
    }
    list.push_back(std::get<Typed_Value>(parsed));
  }
  return std::nullopt;
}

// FIRST:LAST:COUNT
std::optional<Usage_Error> Parse_Alpha(const std::string& text, Cli_Options& o) {
  // The count is checked before the angles: it must be a whole number in 2..31. The angles must
  // then lie in -90..90 with FIRST strictly below LAST. For example, "-5:10:16" gives 16 angles
  // from -5 to 10.
  const auto parts = Split(text, ':');
  const auto usage = [&] { return Error(msg::Alpha_Form(Angle_Range.text, Min_Angles, Max_Angles, text)); };
  if (parts.size() != 3) return usage();
  const auto first = Parse_Number(parts[0]);
  const auto last = Parse_Number(parts[1]);
  const auto count = Parse_Number(parts[2]);
  if (!first || !last || !count) return usage();
  if (*count != std::floor(*count) || *count < Min_Angles || *count > Max_Angles) {
    return Error(msg::Alpha_Count_Outside(*count, Min_Angles, Max_Angles));
  }
  if (auto error = Check_Range("--alpha FIRST", *first, Angle_Range)) return error;
  if (auto error = Check_Range("--alpha LAST", *last, Angle_Range)) return error;
  if (!(*first < *last)) return Error(msg::Alpha_Order(text));
  o.alpha_first = *first;
  o.alpha_last = *last;
  o.alpha_count = static_cast<int>(*count);
  return std::nullopt;
}

// ---- AIRFOIL arguments ----

// `prefix` (lower case) and something after it, in any case.
bool Has_Prefix(const std::string& text, std::string_view prefix) {
  // Text must be strictly longer than the prefix, so "xyz:" alone does not match. This is why
  // Parse_Airfoil tests the bare prefixes on their own.
  return text.size() > prefix.size() && Lower(text.substr(0, prefix.size())) == prefix;
}

// "naca" and digits only, in any case.
bool Looks_Like_Naca(const std::string& text) {
  // Matches "NACA2412" as well as "naca2412". "naca" alone fails because Has_Prefix needs
  // something after the prefix.
  return Has_Prefix(text, "naca") && All_Digits(std::string_view(text).substr(4));
}

// The caller has already checked, through Looks_Like_Naca, that everything after the first four
// characters is digits. Four digits give camber, position and thickness: naca2412 gives camber 2,
// position 40 and thickness 12. The camber digit must be 0..8 and the position digit 0..7, and a
// zero camber must go with a zero position and a nonzero camber with a nonzero position. Five
// digits give a mean line of 210..250 in steps of 10 plus a thickness, so naca23012 gives type 230
// and thickness 12. Both forms need a thickness of 6..25.
std::variant<Airfoil_Kind, Usage_Error> Parse_Naca(const std::string& text) {
  const std::string digits = text.substr(4);
  const auto digit = [&](std::size_t k) { return digits[k] - '0'; };
  Naca_Section section;
  if (digits.size() == 4) {
    section.camber = digit(0);
    section.position = 10.0 * digit(1);
    section.thickness = 10.0 * digit(2) + digit(3);
    if (section.camber > 8) return Error(msg::Naca_Camber(text));
    if (digit(1) > 7) return Error(msg::Naca_Camber_Position(text));
    if (section.camber > 0 && digit(1) == 0) return Error(msg::Naca_Needs_Camber_Position(text));
    if (section.camber == 0 && digit(1) != 0) return Error(msg::Naca_Position_Without_Camber(text));
  } else if (digits.size() == 5) {
    const int mean_line = 100 * digit(0) + 10 * digit(1) + digit(2);
    if (mean_line != 210 && mean_line != 220 && mean_line != 230 && mean_line != 240 && mean_line != 250) {
      return Error(msg::Naca_Mean_Line(text));
    }
    section.type = static_cast<std::int16_t>(mean_line);
    section.thickness = 10.0 * digit(3) + digit(4);
  } else {
    return Error(msg::Naca_Digits(text));
  }
  if (section.thickness < 6 || section.thickness > 25) return Error(msg::Naca_Thickness(text));
  return Airfoil_Kind{section};
}

// The name a family is given by on the command line: its caption without the trailing "-"
// and without the "015" of the two fixed sections ("64A", "67", "747A").
std::string Family_Name(std::string_view caption) {
  // "015" is removed before any trailing "-", so a caption ending "-015" loses both.
  std::string name(caption);
  if (name.ends_with("015")) name.erase(name.size() - 3);
  if (name.ends_with("-")) name.pop_back();
  return name;
}

std::string Family_Names() {
  std::string names;
  for (const auto& family : Naca_6_7_Dialog::Families) {
    names += (names.empty() ? "" : ", ") + Family_Name(family.Caption);
  }
  return names;
}

// The family index must be a valid index into Families, because it is not bounds-checked here.
bool Fixed_Section(int family) {
  return Naca_6_7_Dialog::Families[static_cast<std::size_t>(family)].Layout == Profile_Layout::Single_Thickness;
}

// LINE: CL/A (a= lines) or CAMBER/POSITION (4-digit lines), up to three joined by "+".
// `form` names the two values ("CL/A").
std::optional<Usage_Error> Parse_Lines(const std::string& name, const std::string& text, const std::string& form,
                                       const Range& first, const Range& second,
                                       std::vector<Mean_Line_Change::Line>& lines) {
  // Lines are appended without clearing `lines`. Each part must be two values joined by "/". The
  // field names in errors come from splitting `form` at its "/", so "CL/A" yields "NAME CL" and
  // "NAME A". For example, "0.4/0.8+0.2/1" gives two lines.
  const auto parts = Split(text, '+');
  if (parts.size() > 3) return Error(msg::Too_Many_Mean_Lines(name));
  const auto slash = form.find('/');
  for (const auto& part : parts) {
    const auto values = Split(part, '/');
    if (values.size() != 2) return Error(msg::Needs_Form(name, form + "[+" + form + "[+" + form + "]]", text));
    Mean_Line_Change::Line line;
    std::optional<Usage_Error> error;
    if (!Take_Number(name + " " + form.substr(0, slash), values[0], first, line.first, error) ||
        !Take_Number(name + " " + form.substr(slash + 1), values[1], second, line.second, error)) {
      return error;
    }
    lines.push_back(line);
  }
  return std::nullopt;
}

// naca6:FAMILY:THICKNESS[:CL/A[+CL/A[+CL/A]]]
std::variant<Airfoil_Kind, Usage_Error> Parse_Naca_6(const std::string& text) {
  // The FAMILY field is matched without regard to case against each family's command-line name. If
  // two names matched, the later family would win. For a fixed section the thickness is only
  // checked to be 15 and is not stored in section.thickness. Example: naca6:64A:12:0.4/0.8.
  const auto fields = Split(text, ':');
  if (fields.size() < 3 || fields.size() > 4) {
    return Error(msg::Needs_Form("naca6", "naca6:FAMILY:THICKNESS[:CL/A[+CL/A[+CL/A]]]", text));
  }
  Naca_6_Section section;
  section.family = -1;
  for (std::size_t f = 0; f < Naca_6_7_Dialog::Families.size(); ++f) {
    if (Lower(Family_Name(Naca_6_7_Dialog::Families[f].Caption)) == Lower(fields[1])) {
      section.family = static_cast<int>(f);
    }
  }
  if (section.family < 0) return Error(msg::Needs_One_Of(text + " FAMILY", Family_Names(), fields[1]));
  Typed_Value thickness;
  std::optional<Usage_Error> error;
  if (Fixed_Section(section.family)) {
    const auto value = Parse_Number(fields[2]);
    if (!value || *value != Fixed_Section_Thickness) {
      return Error(msg::Fixed_Thickness(text, Naca_6_7_Dialog::Families[static_cast<std::size_t>(section.family)].Caption,
                                        Fixed_Section_Thickness));
    }
  } else if (!Take_Number(text + " THICKNESS", fields[2], Naca_6_Thickness_Range, thickness, error)) {
    return *error;
  } else {
    section.thickness = thickness;
  }
  if (fields.size() == 4) {
    std::vector<Mean_Line_Change::Line> lines;
    if (auto e = Parse_Lines(text, fields[3], "CL/A", Design_Lift_Range, A_Range, lines)) return *e;
    for (const auto& line : lines) section.lines.push_back({line.first, line.second});
  }
  return Airfoil_Kind{section};
}

// marlow:XC,YC,XT,YT,D,ANGLE
std::variant<Airfoil_Kind, Usage_Error> Parse_Marlow(const std::string& text) {
  // Reads everything after the first ":". Each field's range comes from its dialog control as
  // bar/divisor + offset. Both ends are ordered with min and max because a negative divisor would
  // swap them. For example, a bar of 0..100 with divisor 100 and offset 0 gives 0..1.
  const auto values = Split(text.substr(text.find(':') + 1), ',');
  if (values.size() != 6) return Error(msg::Needs_Form("marlow", "marlow:XC,YC,XT,YT,D,ANGLE", text));
  using P = Marlow_Dialog::Parameter;
  // In the order of the argument, each with its bar.
  const std::pair<const char*, P> fields[] = {{"XC", P::Xc}, {"YC", P::Yc}, {"XT", P::Xt},
                                              {"YT", P::Yt}, {"D", P::D},   {"ANGLE", P::Angle}};
  Marlow_Section section;
  double* targets[] = {&section.xc, &section.yc, &section.xt, &section.yt, &section.d, &section.angle};
  for (std::size_t k = 0; k < 6; ++k) {
    const auto& control = Marlow_Dialog::Controls[static_cast<std::size_t>(fields[k].second)];
    const double a = control.Bar.Min / control.Divisor + control.Offset;
    const double b = control.Bar.Max / control.Divisor + control.Offset;
    const Range range{std::min(a, b), std::max(a, b), Plain_Text(std::min(a, b)) + ".." + Plain_Text(std::max(a, b))};
    Typed_Value value;
    std::optional<Usage_Error> error;
    if (!Take_Number(text + " " + fields[k].first, values[k], range, value, error)) return *error;
    *targets[k] = value.value;
  }
  return Airfoil_Kind{section};
}

std::variant<Airfoil_Kind, Usage_Error> Parse_Inverse(const std::string& text) {
  // This function is only reached when text is longer than "inverse:", so `what` is never empty.
  // Any word other than the two start names, in any case, is kept unchanged as a file path.
  const std::string what = text.substr(text.find(':') + 1);
  using Start = Inverse_Design_Source::Start;
  if (Lower(what) == "symmetric") return Airfoil_Kind{Inverse_Design_Source{Start::Symmetric, {}}};
  if (Lower(what) == "nonsymmetric") return Airfoil_Kind{Inverse_Design_Source{Start::Nonsymmetric, {}}};
  return Airfoil_Kind{Inverse_Design_Source{Start::File, what}};
}

// FILE.dxf or FILE.dxf#N
std::optional<std::variant<Airfoil_Kind, Usage_Error>> Parse_Drawing(const std::string& text) {
  // Returns nullopt when the path does not end in ".dxf", so the caller treats the text as a
  // coordinate file. Using rfind splits at the last "#": "wing.dxf#3" selects outline 3, and plain
  // "wing.dxf" selects outline 1. The outline number must be digits only, so "#2.0" and "#+2" are
  // rejected.
  const auto hash = text.rfind('#');
  const std::string path = hash == std::string::npos ? text : text.substr(0, hash);
  if (!Lower(path).ends_with(".dxf")) return std::nullopt;
  Drawing_File file{path, 1};
  if (hash != std::string::npos) {
    const std::string number = text.substr(hash + 1);
    const auto n = Parse_Number(number);
    if (!All_Digits(number) || !n || *n < 1 || *n > Most_Outlines) {
      return Error(msg::Needs_Count(path + "#N", 1, Most_Outlines, number));
    }
    file.outline = static_cast<int>(*n);
  }
  return Airfoil_Kind{file};
}

std::variant<Airfoil_Kind, Usage_Error> Parse_Airfoil(const std::string& text) {
  // Order matters. Pure NACA digits are tried first, then the prefixes, the bare prefixes,
  // drawings, and finally any other text as a coordinate file. "naca6:..." fails Looks_Like_Naca
  // because ":" is not a digit.
  if (Looks_Like_Naca(text)) return Parse_Naca(text);
  if (Has_Prefix(text, "naca6:")) return Parse_Naca_6(text);
  if (Has_Prefix(text, "marlow:")) return Parse_Marlow(text);
  if (Has_Prefix(text, "inverse:")) return Parse_Inverse(text);
  if (Has_Prefix(text, "xyz:")) return Airfoil_Kind{Point_File{text.substr(4)}};
  // The prefix alone names nothing.
  if (Lower(text) == "inverse:") {
    return Error(msg::Needs_Form("inverse", "inverse:symmetric, inverse:nonsymmetric or inverse:FILE.idp", text));
  }
  if (Lower(text) == "xyz:") return Error(msg::Needs_Form("xyz", "xyz:FILE", text));
  if (auto drawing = Parse_Drawing(text)) return *drawing;
  return Airfoil_Kind{Coordinate_File{text}};
}

// ---- Modifiers ----

// --flap TYPE:HINGE_X:ANGLE[:HINGE_Y[:BREAK_X]]
std::variant<Modifier, Usage_Error> Parse_Flap(const std::string& option, const std::string& text) {
  // TYPE must be a whole number from 1 to Type_Count. The ANGLE range depends on TYPE. An empty
  // fourth field is skipped, so "4:0.7:10::0.6" gives BREAK_X without HINGE_Y. BREAK_X is only
  // allowed for Frise_Top; it uses the HINGE_X range and must not lie beyond HINGE_X.
  const auto fields = Split(text, ':');
  if (fields.size() < 3 || fields.size() > 5) return Error(msg::Needs_Form(option, "TYPE:HINGE_X:ANGLE[:HINGE_Y[:BREAK_X]]", text));
  Flap flap;
  const auto type = Parse_Number(fields[0]);
  if (!type || *type != std::floor(*type) || *type < 1 || *type > Control_Surface_Dialog::Type_Count) {
    return Error(msg::Needs_Count(option + " TYPE", 1, Control_Surface_Dialog::Type_Count, fields[0]));
  }
  flap.type = static_cast<int>(*type);
  std::optional<Usage_Error> error;
  if (!Take_Number(option + " HINGE_X", fields[1], Hinge_X_Range, flap.hinge_x, error)) return *error;
  Typed_Value angle;
  const Range& angles = flap.type == flap::Simple_Flap ? Flap_Deflection_Range : Deflection_Range;
  if (!Take_Number(option + " ANGLE", fields[2], angles, angle, error)) return *error;
  flap.angle = angle.value;
  if (fields.size() >= 4 && !fields[3].empty()) {
    if (flap.type != flap::Frise_Variable && flap.type != flap::Simple_Flap) {
      return Error(msg::Only_For(option + " HINGE_Y", "types 6 and 7", text));
    }
    Typed_Value height;
    if (!Take_Number(option + " HINGE_Y", fields[3], Hinge_Y_Range, height, error)) return *error;
    flap.hinge_y = height;
  }
  if (fields.size() == 5) {
    if (flap.type != flap::Frise_Top) return Error(msg::Only_For(option + " BREAK_X", "type 4", text));
    Typed_Value x;
    if (!Take_Number(option + " BREAK_X", fields[4], Hinge_X_Range, x, error)) return *error;
    if (x.value > flap.hinge_x.value) return Error(msg::Break_Aft_Of_Hinge(option, text));
    flap.break_x = x;
  }
  return Modifier{flap};
}

// --respace 51|73|91|121|181|241|double
std::variant<Modifier, Usage_Error> Parse_Respace(const std::string& option, const std::string& text) {
  // "double" maps to a point count of 0. Counts are matched as exact text, so "051" and "51.0" are
  // rejected. The list of choices is only complete when nothing matched, which is the only time it
  // is used.
  if (Lower(text) == "double") return Modifier{Respace{0}};
  std::string choices;
  for (const int points : Coordinate_Spacing_Dialog::Option_Points) {
    if (text == std::to_string(points)) return Modifier{Respace{points}};
    choices += std::to_string(points) + ", ";
  }
  return Error(msg::Needs_One_Of(option, choices + "double", text));
}

// --meanline BASE:TYPE:V1[+V2[+V3]]
std::variant<Modifier, Usage_Error> Parse_Mean_Line(const std::string& option, const std::string& text) {
  // BASE "current" or "thickness" sets thickness_base, and TYPE "six" or "four" sets six_digit,
  // both without regard to case. The TYPE then decides which pair of ranges the values use. For
  // example, "thickness:six:0.3/1" gives one line with CL 0.3 and A 1.
  const auto fields = Split(text, ':');
  if (fields.size() != 3) return Error(msg::Needs_Form(option, "BASE:TYPE:V1[+V2[+V3]]", text));
  Mean_Line_Change change;
  if (auto error = Choice<bool>(option + " BASE", fields[0], {{"current", false}, {"thickness", true}},
                                change.thickness_base)) {
    return *error;
  }
  if (auto error = Choice<bool>(option + " TYPE", fields[1], {{"six", true}, {"four", false}}, change.six_digit)) {
    return *error;
  }
  const std::string name = option + " " + Lower(fields[1]);
  if (auto error = change.six_digit
                       ? Parse_Lines(name, fields[2], "CL/A", Design_Lift_Range, A_Range, change.lines)
                       : Parse_Lines(name, fields[2], "CAMBER/POSITION", Camber_Range, Position_Range, change.lines)) {
    return *error;
  }
  return Modifier{change};
}

// ---- Modes ----

// Numbers separated by ":" into the fields given, each with its range.
std::optional<Usage_Error> Parse_Fields(const std::string& option, const std::string& text, const std::string& form,
                                        const std::vector<std::pair<const char*, const Range*>>& names,
                                        const std::vector<Typed_Value*>& fields) {
  // `names` and `fields` must be the same length, and the number of parts must match it. Parsing
  // stops at the first bad field, and fields before it have already been written.
  const auto parts = Split(text, ':');
  if (parts.size() != fields.size()) return Error(msg::Needs_Form(option, form, text));
  std::optional<Usage_Error> error;
  for (std::size_t k = 0; k < parts.size(); ++k) {
    if (!Take_Number(option + " " + names[k].first, parts[k], *names[k].second, *fields[k], error)) return error;
  }
  return std::nullopt;
}

std::optional<Usage_Error> Parse_Constant_Lift(const std::string& option, const std::string& text, Cli_Options& o) {
  // A --wing already read rejects this option, and Parse_Wing does the reverse, so whichever of
  // the two comes second is reported. A repeated --constant-lift replaces the earlier one.
  if (std::holds_alternative<Wing_Mode>(o.mode)) return Error(msg::Not_With(option, "--wing"));
  Constant_Lift_Mode mode;
  if (auto error = Parse_Fields(option, text, "MIN_SPEED:MAX_SPEED",
                                {{"MIN_SPEED", &Minimum_Speed_Range}, {"MAX_SPEED", &Maximum_Speed_Range}},
                                {&mode.min_speed, &mode.max_speed})) {
    return error;
  }
  if (mode.max_speed.value < mode.min_speed.value + Least_Speed_Difference) {
    return Error(msg::Speeds_Too_Close(option, Least_Speed_Difference, text));
  }
  o.mode = mode;
  return std::nullopt;
}

std::optional<Usage_Error> Parse_Wing(const std::string& option, const std::string& text, Cli_Options& o) {
  if (std::holds_alternative<Constant_Lift_Mode>(o.mode)) return Error(msg::Not_With(option, "--constant-lift"));
  Wing_Mode w;
  if (auto error = Parse_Fields(option, text, "WEIGHT:SPAN:MAX_SPEED:ROOT_CHORD:TIP_CHORD:INCIDENCE:WASHOUT",
                                {{"WEIGHT", &Weight_Range},
                                 {"SPAN", &Span_Range},
                                 {"MAX_SPEED", &Wing_Speed_Range},
                                 {"ROOT_CHORD", &Chord_Range},
                                 {"TIP_CHORD", &Chord_Range},
                                 {"INCIDENCE", &Twist_Range},
                                 {"WASHOUT", &Twist_Range}},
                                {&w.weight, &w.span, &w.max_speed, &w.root_chord, &w.tip_chord, &w.incidence,
                                 &w.washout})) {
    return error;
  }
  // A tip chord equal to the root chord is accepted. Only a longer tip chord is rejected.
  if (w.tip_chord.value > w.root_chord.value) return Error(msg::Tip_Longer_Than_Root(option, text));
  o.mode = w;
  return std::nullopt;
}

// ---- Outputs ----

std::optional<Usage_Error> Parse_Chart(const std::string& option, const std::string& kind, const std::string& path,
                                       Cli_Options& o) {
  // Both the kind and the extension are matched without regard to case, so "PLOT.SVG" is accepted.
  // A path with no extension gives an empty extension and is rejected. Each --chart appends a
  // chart, so several charts can be requested.
  const std::pair<const char*, Chart_Kind> kinds[] = {
      {"alpha", Chart_Kind::Alpha_Plot}, {"polar", Chart_Kind::Drag_Polar}, {"velocity", Chart_Kind::Velocity}};
  Chart_Output chart;
  bool known = false;
  for (const auto& [name, value] : kinds) {
    if (Lower(kind) == name) {
      chart.kind = value;
      known = true;
    }
  }
  if (!known) return Error(msg::Needs_One_Of(option, "alpha, polar, velocity", kind));
  const std::string extension = Lower(std::filesystem::path(path).extension().string());
  if (extension != ".svg" && extension != ".png" && extension != ".pdf") return Error(msg::Chart_Extension(path));
  chart.path = path;
  o.charts.push_back(chart);
  return std::nullopt;
}

std::optional<Usage_Error> Parse_Origin(const std::string& option, const std::string& text, Cli_Options& o) {
  // Exactly three numbers are needed, and no range is applied. Coordinates before a bad one have
  // already been written into the placement.
  const auto parts = Split(text, ',');
  if (parts.size() != 3) return Error(msg::Needs_Form(option, "X,Y,Z", text));
  double* targets[] = {&o.dxf_placement.x0, &o.dxf_placement.y0, &o.dxf_placement.z};
  for (std::size_t k = 0; k < 3; ++k) {
    const auto value = Parse_Number(parts[k]);
    if (!value) return Error(msg::Needs_Form(option, "X,Y,Z", text));
    *targets[k] = *value;
  }
  return std::nullopt;
}

// What two paths are compared by: the file they name, absolute, with "." and ".." and the
// links that exist resolved.
std::filesystem::path File_Key(const std::string& path) {
  // Falls back to lexical normalization when the absolute path cannot be made, and to the
  // normalized absolute path when weakly_canonical fails. As a result, "out/../a.csv" and "a.csv"
  // compare equal even when the files do not exist yet.
  std::error_code ec;
  const auto absolute = std::filesystem::absolute(path, ec);
  if (ec) return std::filesystem::path(path).lexically_normal();
  const auto key = std::filesystem::weakly_canonical(absolute, ec);
  return ec ? absolute.lexically_normal() : key;
}

// Two output options that name the same file.
std::optional<Usage_Error> Check_Output_Files(const Cli_Options& o) {
  // Outputs that are not set or that go to standard output are skipped. Pairs are compared in
  // Output_Options order, and the first clash found is reported.
  const auto outputs = Output_Options(o);
  for (std::size_t a = 0; a < outputs.size(); ++a) {
    if (!outputs[a].where || *outputs[a].where == "-") continue;
    for (std::size_t b = a + 1; b < outputs.size(); ++b) {
      if (!outputs[b].where || *outputs[b].where == "-") continue;
      if (File_Key(*outputs[a].where) == File_Key(*outputs[b].where)) {
        return Error(msg::Same_Output_File(outputs[a].option, outputs[b].option, *outputs[b].where));
      }
    }
  }
  return std::nullopt;
}

// A flight value given, or the default the program used.
std::string Given_Or_Default(const std::optional<Typed_Value>& option, double used) {
  return option ? option->text : msg::Default_Value(used);
}

// The window keeps a speed to 0.1..500 ft/s and a Reynolds number to 20000..20000000: a
// speed that follows from a Reynolds number and the chord, or a Reynolds number that
// follows from a speed, must keep to them as well.
std::optional<Usage_Error> Check_Flight_Values(const Cli_Options& o) {
  // When no flight option is given at all, the default condition is not checked. Indexing by k
  // works because Check_Together has already rejected --reynolds and --velocity used together, so
  // Flight_Count equals the length of whichever list was given.
  if (o.reynolds.empty() && o.velocity.empty() && !o.chord && !o.altitude) return std::nullopt;
  for (int k = 0; k < Flight_Count(o); ++k) {
    const Exact_Flight f = Flight_Of(o, k);
    const std::string chord = Given_Or_Default(o.chord, f.chord);
    // With speeds given, the derived Reynolds number is checked. Otherwise the speed derived from
    // the given or default Reynolds number is checked.
    if (!o.velocity.empty()) {
      if (f.reynolds < Reynolds_Range.low || f.reynolds > Reynolds_Range.high) {
        return Error(msg::Reynolds_Follows_Outside(o.velocity[k].text, chord, f.reynolds, Reynolds_Range.text));
      }
    } else if (f.speed < Velocity_Range.low || f.speed > Velocity_Range.high) {
      const std::string reynolds = o.reynolds.empty() ? msg::Default_Value(f.reynolds) : o.reynolds[k].text;
      return Error(msg::Speed_Follows_Outside(reynolds, chord, f.speed, Velocity_Range.text));
    }
  }
  return std::nullopt;
}

// The checks between options, once all are read.
std::optional<Usage_Error> Check_Together(const Cli_Options& o, bool layout, bool dxf_settings) {
  // The order of the checks decides which error is reported when several apply. The layout and
  // dxf_settings flags are recorded while parsing and tell whether --layout or any DXF setting was
  // given.
  const bool constant_lift = std::holds_alternative<Constant_Lift_Mode>(o.mode);
  const bool wing = std::holds_alternative<Wing_Mode>(o.mode);
  const char* mode = constant_lift ? "--constant-lift" : "--wing";
  if (!o.reynolds.empty() && !o.velocity.empty()) return Error(msg::Reynolds_And_Velocity);
  if (constant_lift || wing) {
    if (!o.reynolds.empty()) return Error(msg::Not_With("--reynolds", mode));
    if (!o.velocity.empty()) return Error(msg::Not_With("--velocity", mode));
  }
  if (wing && o.chord) return Error(msg::Not_With("--chord", "--wing"));
  // Both modes are allowed without --viscous because Parse_Arguments switches viscous on for them
  // after these checks.
  if (o.compressibility && !o.viscous && !constant_lift && !wing) return Error(msg::Compressibility_Needs_Viscous);
  for (const auto& chart : o.charts) {
    if (chart.kind == Chart_Kind::Drag_Polar && !o.viscous && !constant_lift && !wing) {
      return Error(msg::Polar_Chart_Needs_Viscous);
    }
  }
  if (layout && !o.coordinates) return Error(msg::Needs_Option("--layout", "--coordinates"));
  if (dxf_settings && !o.dxf) return Error(msg::Dxf_Settings_Need_Dxf);
  if (o.json && !o.info) return Error(msg::Needs_Option("--json", "--info"));
  // --info writes to standard output, so it counts as one output before the "-" paths are counted.
  int to_standard_output = o.info ? 1 : 0;
  for (const auto& output : Output_Options(o)) {
    if (output.where && *output.where == "-") ++to_standard_output;
  }
  if (to_standard_output > 1) return Error(msg::One_Standard_Output);
  if (auto error = Check_Output_Files(o)) return error;
  if (o.airfoils.empty()) return Error(msg::No_Airfoil);
  if (!o.batch && o.airfoils.size() > 3) return Error(msg::Too_Many_Airfoils);
  // Flight values are only checked outside the two modes, which reject --reynolds and --velocity
  // earlier in this function.
  if (!constant_lift && !wing) return Check_Flight_Values(o);
  return std::nullopt;
}

}  // namespace

std::vector<Output_Option> Output_Options(const Cli_Options& o) {
  // The five file options come first, then one entry for each chart. `where` is unset when an
  // option was not given, and "-" means standard output.
  std::vector<Output_Option> outputs{{"--coefficients", o.coefficients}, {"--surface", o.surface},
                                     {"--polar", o.polar},               {"--coordinates", o.coordinates},
                                     {"--dxf", o.dxf}};
  for (const auto& chart : o.charts) outputs.push_back({"--chart", chart.path});
  return outputs;
}

int Flight_Count(const Cli_Options& o) {
  // Is at least 1. Because both lists cannot be given together, this equals the length of
  // whichever list was given.
  return static_cast<int>(std::max<std::size_t>({1, o.reynolds.size(), o.velocity.size()}));
}

// `flight` must be below Flight_Count(o). Density and viscosity come from the altitude, which
// defaults to 0. With --velocity the Reynolds number is derived from the speed; otherwise the
// Reynolds number, which defaults to 3000000, gives the speed.
Exact_Flight Flight_Of(const Cli_Options& o, int flight) {
  Exact_Flight f;
  f.altitude = o.altitude ? o.altitude->value : 0;
  f.density = Atmosphere_Density(f.altitude);
  f.viscosity = Atmosphere_Viscosity(f.altitude);
  f.chord = o.chord ? o.chord->value : Default_Chord;
  const auto k = static_cast<std::size_t>(flight);
  if (!o.velocity.empty()) {
    f.speed = o.velocity[k].value;
    f.reynolds = Reynolds_From_Speed(f.speed, f.density, f.chord, f.viscosity);
  } else {
    f.reynolds = o.reynolds.empty() ? Default_Reynolds : o.reynolds[k].value;
    f.speed = Speed_From_Reynolds(f.reynolds, f.density, f.chord, f.viscosity);
  }
  return f;
}

std::vector<double> Sweep_Degrees(const Cli_Options& o) {
  // An explicit alpha_list takes precedence over FIRST:LAST:COUNT.
  if (!o.alpha_list.empty()) return o.alpha_list;
  const int n = o.alpha_count - 1;
  // This relies on alpha_count being at least 2, which Parse_Alpha enforces when --alpha is given.
  // For example, -4:8:7 gives a step of 2 and the angles -4, -2, 0, 2, 4, 6, 8.
  const double step = (o.alpha_last - o.alpha_first) / n;
  std::vector<double> degrees;
  // The last angle is set to alpha_last exactly, so that rounding in first + n*step cannot move
  // the end of the sweep.
  for (int i = 0; i <= n; ++i) degrees.push_back(i == n ? o.alpha_last : o.alpha_first + i * step);
  return degrees;
}

// The count must lie between `least` and 31. Each angle must be finite and within -90..90, and the
// angles must be strictly increasing: {0, 5, 5} fails. NaN and infinity are reported as
// non-numbers before any range check can see them.
std::optional<Usage_Error> Check_Angles(std::string_view name, const std::vector<double>& degrees, int least) {
  const auto count = static_cast<int>(degrees.size());
  if (count < least || count > Max_Angles) return Error(msg::Angle_Count(name, count, least, Max_Angles));
  for (std::size_t k = 0; k < degrees.size(); ++k) {
    if (std::isnan(degrees[k])) return Error(msg::Needs_Number(name, Angle_Range.text, "nan"));
    if (std::isinf(degrees[k])) return Error(msg::Needs_Number(name, Angle_Range.text, degrees[k] < 0 ? "-inf" : "inf"));
    if (auto error = Check_Range(std::string(name), degrees[k], Angle_Range)) return error;
    if (k > 0 && !(degrees[k - 1] < degrees[k])) return Error(msg::Angles_Not_Increasing(name));
  }
  return std::nullopt;
}

std::variant<Cli_Options, Usage_Error> Parse_Arguments(const std::vector<std::string>& arguments) {
  // Every handler below captures o by reference, so the maps must not outlive this call.
  Cli_Options o;
  bool layout = false, dxf_settings = false;

  using Flag_Handler = std::function<void()>;
  // Options that take no value. Writing one as "--viscous=1" is rejected.
  const std::map<std::string, Flag_Handler> flags{
      {"--viscous", [&] { o.viscous = true; }},
      {"--compressibility", [&] { o.compressibility = true; }},
      {"--batch", [&] { o.batch = true; }},
      {"--quiet", [&] { o.quiet = true; }},
      {"--info", [&] { o.info = true; }},
      {"--json", [&] { o.json = true; }},
      {"--help", [&] { o.help = true; }},
      {"--version", [&] { o.version = true; }},
  };
  // A handler gets the option's name and its values.
  using Values = std::vector<std::string>;
  using Value_Handler = std::function<std::optional<Usage_Error>(const std::string& option, const Values&)>;
  // The field is captured by reference and the range by value. A repeated option overwrites the
  // earlier value.
  const auto number = [](std::optional<Typed_Value>& field, const Range& range) -> Value_Handler {
    return [&field, range](const std::string& option, const Values& text) -> std::optional<Usage_Error> {
      Typed_Value value;
      std::optional<Usage_Error> error;
      if (!Take_Number(option, text[0], range, value, error)) return error;
      field = value;
      return std::nullopt;
    };
  };
  const auto list = [](std::vector<Typed_Value>& field, const Range& range) -> Value_Handler {
    return [&field, range](const std::string& option, const Values& text) {
      return Number_List(option, text[0], range, field);
    };
  };
  // An empty path is rejected. "-" is accepted here and is counted as standard output later, in
  // Check_Together.
  const auto file = [](std::optional<std::string>& field) -> Value_Handler {
    return [&field](const std::string& option, const Values& text) -> std::optional<Usage_Error> {
      if (text[0].empty()) return Error(msg::Needs_File(option));
      field = text[0];
      return std::nullopt;
    };
  };
  // A modifier belongs to the airfoil before it.
  const auto modifier = [&](std::function<std::variant<Modifier, Usage_Error>(const std::string&, const std::string&)>
                                parse) -> Value_Handler {
    // Attaches the modifier to the airfoil read last, so "a.dat --flap ... b.dat" modifies a.dat.
    // A modifier given before any airfoil is an error.
    return [&o, parse](const std::string& option, const Values& text) -> std::optional<Usage_Error> {
      if (o.airfoils.empty()) return Error(msg::Needs_Airfoil_Before(option));
      auto parsed = parse(option, text[0]);
      if (auto* error = std::get_if<Usage_Error>(&parsed)) return *error;
      o.airfoils.back().modifiers.push_back(std::get<Modifier>(parsed));
      return std::nullopt;
    };
  };
  struct Valued {
    int count;  // how many values follow the option
    Value_Handler handler;
  };
  const std::map<std::string, Valued> valued{
      {"--reynolds", {1, list(o.reynolds, Reynolds_Range)}},
      {"--velocity", {1, list(o.velocity, Velocity_Range)}},
      {"--chord", {1, number(o.chord, Chord_Range)}},
      {"--altitude", {1, number(o.altitude, Altitude_Range)}},
      {"--roughness", {1, number(o.roughness, Roughness_Range)}},
      {"--lower-transition", {1, number(o.lower_transition, Transition_Range)}},
      {"--upper-transition", {1, number(o.upper_transition, Transition_Range)}},
      {"--alpha", {1, [&](const std::string&, const Values& text) { return Parse_Alpha(text[0], o); }}},
      {"--constant-lift",
       {1, [&](const std::string& option, const Values& text) { return Parse_Constant_Lift(option, text[0], o); }}},
      {"--wing", {1, [&](const std::string& option, const Values& text) { return Parse_Wing(option, text[0], o); }}},
      {"--flap", {1, modifier(Parse_Flap)}},
      {"--respace", {1, modifier(Parse_Respace)}},
      {"--meanline", {1, modifier(Parse_Mean_Line)}},
      {"--coefficients", {1, file(o.coefficients)}},
      {"--surface", {1, file(o.surface)}},
      {"--polar", {1, file(o.polar)}},
      {"--coordinates", {1, file(o.coordinates)}},
      {"--layout",
       {1,
        [&](const std::string& option, const Values& text) {
          // The flag is set even when the value turns out to be invalid, but that case returns an
          // error anyway.
          layout = true;
          return Choice<Coordinate_Layout>(option, text[0],
                                           {{"top", Coordinate_Layout::Top_Surface_First},
                                            {"bottom", Coordinate_Layout::Bottom_Surface_First},
                                            {"two-block", Coordinate_Layout::Mixed}},
                                           o.layout);
        }}},
      {"--dxf", {1, file(o.dxf)}},
      {"--dxf-form",
       {1,
        [&](const std::string& option, const Values& text) {
          dxf_settings = true;
          return Choice<Dxf_Form>(option, text[0],
                                  {{"polyline", Dxf_Form::Continuous_Polyline},
                                   {"2dpolyline", Dxf_Form::Polyline_2d},
                                   {"line", Dxf_Form::Line}},
                                  o.dxf_form);
        }}},
      {"--dxf-chord",
       {1,
        [&](const std::string& option, const Values& text) -> std::optional<Usage_Error> {
          dxf_settings = true;
          const auto value = Parse_Number(text[0]);
          // Zero and negative chords are rejected. There is no upper bound.
          if (!value || *value <= 0) return Error(msg::Needs_Positive(option, text[0]));
          o.dxf_placement.chord = *value;
          return std::nullopt;
        }}},
      {"--dxf-origin",
       {1,
        [&](const std::string& option, const Values& text) {
          dxf_settings = true;
          return Parse_Origin(option, text[0], o);
        }}},
      {"--chart",
       {2, [&](const std::string& option, const Values& text) { return Parse_Chart(option, text[0], text[1], o); }}},
      {"--jobs",
       {1,
        [&](const std::string& option, const Values& text) -> std::optional<Usage_Error> {
          const auto value = Parse_Number(text[0]);
          if (!value || *value != std::floor(*value) || *value < 1 || *value > Most_Jobs) {
            return Error(msg::Needs_Count(option, 1, Most_Jobs, text[0]));
          }
          o.jobs = static_cast<int>(*value);
          return std::nullopt;
        }}},
      {"--dump-dir",
       {1,
        [&](const std::string& option, const Values& text) -> std::optional<Usage_Error> {
          if (text[0].empty()) return Error(msg::Needs_Folder(option));
          o.dump_dir = text[0];
          return std::nullopt;
        }}},
  };

  // Once "--" is seen, every later argument is an airfoil, even one starting with "-".
  bool options_end = false;
  for (std::size_t k = 0; k < arguments.size(); ++k) {
    const std::string& argument = arguments[k];
    // "-" on its own, and any argument not starting with "-", is an airfoil. "-" therefore becomes
    // a coordinate file named "-".
    if (options_end || argument == "-" || !argument.starts_with("-")) {
      auto parsed = Parse_Airfoil(argument);
      if (auto* error = std::get_if<Usage_Error>(&parsed)) return *error;
      o.airfoils.push_back({argument, std::get<Airfoil_Kind>(parsed), {}});
      continue;
    }
    if (argument == "--") {
      options_end = true;
      continue;
    }
    // "--chord=2" gives the name "--chord" and the value "2". The value after "=" may be empty, so
    // "--surface=" reaches the file handler and fails there. A single-letter form such as "-v"
    // matches no entry and is reported as an unknown option.
    const auto equals = argument.find('=');
    const std::string name = argument.substr(0, equals);
    if (const auto flag = flags.find(name); flag != flags.end()) {
      if (equals != std::string::npos) return Error(msg::Takes_No_Value(name));
      flag->second();
      continue;
    }
    const auto option = valued.find(name);
    if (option == valued.end()) return Error(msg::Unknown_Option(name));
    Values values;
    if (equals != std::string::npos) values.push_back(argument.substr(equals + 1));
    // Values still missing after the "=" part are taken from the following arguments.
    // "--chart=polar out.svg" takes the kind from "=" and the path from the next argument.
    while (static_cast<int>(values.size()) < option->second.count) {
      if (k + 1 >= arguments.size()) return Error(msg::Needs_Value(name));
      values.push_back(arguments[++k]);
    }
    if (auto error = option->second.handler(name, values)) return *error;
  }
  // --help and --version skip the cross-checks, so they work without an AIRFOIL.
  if (o.help || o.version) return o;
  if (auto error = Check_Together(o, layout, dxf_settings)) return *error;
  // The constant-lift and wing modes always run viscous.
  if (!std::holds_alternative<std::monostate>(o.mode)) o.viscous = true;
  return o;
}

}  // namespace corvane::cli
