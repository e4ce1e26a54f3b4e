#include "cli/run_outputs.h"

#include <utility>

#include "cli/cli_messages.h"
#include "core/format.h"
#include "core/runtime_error.h"
#include "core/whole_file.h"
#include "reports/report_values.h"
#include "viscous/viscous.h"

namespace corvane::cli {

namespace {

// A cell as CSV: quoted, with doubled quotes, when it holds a comma, a quote or a line break.
std::string Csv_Field(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

// One row of the polar: slot s at angle j, named `name`. Without `results` the row has only
// the sweep and the flight condition.
std::string Polar_Row(const Airfoil_Store& st, int s, int j, std::string_view name, bool results, bool speeds) {
  const double a = Report_Speed_Of_Sound(st);
  const auto position = [](double x) { return Format(x, "0.0000"); };
  // An angle whose boundary layer could not be computed has no coefficients; without a
  // boundary layer (inviscid) there is no drag, transition or separation.
  const bool coefficients = results && st.Angle_State[s][j] == Angle_Status::Computed;
  const bool layer = st.mnuViscous && coefficients;
  std::string row = Csv_Field(name) + ",";
  row += Format(Divide(st.AoA[s][j], st.Deg_To_Rad), "0.00") + ",";
  row += (coefficients ? Format(st.Lift_Coef[s][j], "0.0000") : "") + ",";
  row += (layer ? Format(st.Drag_Coef[s][j], "0.00000") : "") + ",";
  row += (coefficients ? Format(st.Pitch_Coef[s][j], "0.0000") : "") + ",";
  row += Format(st.Reynolds[s][j], "0") + ",";
  row += Format(Divide(st.Free_Stream_Velocity[s][j], a), "0.0000") + ",";
  if (layer) {
    row += position(Upper_Chord_Position(st, s, st.Up_Tran_Len[s][j])) + ",";
    row += position(Lower_Chord_Position(st, s, st.Low_Tran_Len[s][j])) + ",";
    row += position(Upper_Chord_Position(st, s, st.Up_Sep_Len[s][j])) + ",";
    row += position(Lower_Chord_Position(st, s, st.Low_Sep_Len[s][j])) + ",";
  } else {
    row += ",,,,";
  }
  if (!coefficients) {
    row += "failed";
  } else if (layer && Separated_Ahead_Of_Trailing_Edge(st, s, j)) {
    row += "separated";
  } else {
    row += "ok";
  }
  if (speeds) row += "," + Format(st.Free_Stream_Velocity[s][j], "0.00");
  return row + "\n";
}

std::string Json_String(std::string_view text) {
  std::string json = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      json += '\\';
      json += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      constexpr char hex[] = "0123456789abcdef";
      json += "\\u00";
      json += hex[(c >> 4) & 0xF];
      json += hex[c & 0xF];
    } else {
      json += c;
    }
  }
  return json + "\"";
}

// A shown value in JSON: the label's number as it reads, or null when it shows none.
std::string Json_Number(const std::string& text) {
  return Parse_Number(text) && text.find(',') == std::string::npos ? std::string(Trim(text)) : "null";
}

}  // namespace

std::string Polar_Csv_Header(bool speeds) {
  return std::string("airfoil,alpha_deg,cl,cd,cm,reynolds,mach,xtr_upper,xtr_lower,xsep_upper,xsep_lower,status") +
         (speeds ? ",speed_ft_s" : "") + "\n";
}

std::string Polar_Csv_Rows(const Airfoil_Store& st, bool speeds) {
  std::string rows;
  for (const int s : Loaded_Slots(st)) {
    for (int j = 0; j <= st.Num_Alpha; ++j) rows += Polar_Row(st, s, j, st.Airfoil_Name[s], true, speeds);
  }
  return rows;
}

std::string Failed_Polar_Rows(const Airfoil_Store& st, int slot, std::string_view name, bool speeds) {
  std::string rows;
  for (int j = 0; j <= st.Num_Alpha; ++j) rows += Polar_Row(st, slot, j, name, false, speeds);
  return rows;
}

std::string Polar_Csv_Text(const Airfoil_Store& st) { return Polar_Csv_Header(false) + Polar_Csv_Rows(st, false); }

std::string Info_Line(const Airfoil_Store& st, int slot, std::string_view argument, const Shown_Values& shown,
                      bool json) {
  const std::string& name = st.Airfoil_Name[slot];
  const int points = st.Foil_Data_Count[slot];
  if (json) {
    std::string line = "{\"airfoil\":" + Json_String(argument) + ",\"status\":\"ok\",\"name\":" + Json_String(name) +
                       ",\"points\":" + std::to_string(points);
    for (const auto& value : shown) line += ",\"" + value.key + "\":" + Json_Number(value.text);
    return line + "}\n";
  }
  std::string line = std::string(argument) + ": " + name + ", " + std::to_string(points) + " points";
  for (const auto& value : shown) line += ", " + value.words + " " + value.text;
  return line + "\n";
}

std::string Failed_Info_Line(std::string_view argument, bool json) {
  if (json) return "{\"airfoil\":" + Json_String(argument) + ",\"status\":\"failed\"}\n";
  return std::string(argument) + ": failed\n";
}

void Write_Outputs(const std::vector<Output_Text>& outputs, std::ostream& out) {
  std::vector<std::pair<std::string, Staged_File>> files;
  const std::string* to_standard_output = nullptr;
  for (const auto& output : outputs) {
    if (output.where == "-") {
      to_standard_output = &output.text;
      continue;
    }
    files.emplace_back(output.where, Staged_File());
    if (!files.back().second.Stage(output.where, output.text)) throw Run_Failed(msg::File_Not_Written(output.where));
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

}  // namespace corvane::cli
