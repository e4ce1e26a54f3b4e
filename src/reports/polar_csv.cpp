#include "reports/polar_csv.h"

#include "core/format.h"
#include "core/runtime_error.h"
#include "reports/report_values.h"

namespace corvane {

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

}  // namespace

Polar_Status Polar_Status_Of(const Airfoil_Store& st, int slot, int angle) {
  if (st.Angle_State[slot][angle] != Angle_Status::Computed) return Polar_Status::Failed;
  if (st.mnuViscous && Separated_Ahead_Of_Trailing_Edge(st, slot, angle)) return Polar_Status::Separated;
  return Polar_Status::Ok;
}

const char* Polar_Status_Text(Polar_Status status) {
  switch (status) {
    case Polar_Status::Failed: return "failed";
    case Polar_Status::Separated: return "separated";
    case Polar_Status::Ok: break;
  }
  return "ok";
}

std::string Polar_Csv_Header(bool speeds) {
  return std::string("airfoil,alpha_deg,cl,cd,cm,reynolds,mach,xtr_upper,xtr_lower,xsep_upper,xsep_lower,status") +
         (speeds ? ",speed_ft_s" : "") + "\n";
}

Polar_Point Polar_Point_Of(const Airfoil_Store& st, int s, int j, bool results) {
  Polar_Point p;
  p.status = results ? Polar_Status_Of(st, s, j) : Polar_Status::Failed;
  const bool coefficients = p.status != Polar_Status::Failed;
  const bool layer = st.mnuViscous && coefficients;
  p.alpha = Divide(st.AoA[s][j], st.Deg_To_Rad);
  if (coefficients) {
    p.cl = st.Lift_Coef[s][j];
    p.cm = st.Pitch_Coef[s][j];
  }
  p.reynolds = st.Reynolds[s][j];
  p.speed = st.Free_Stream_Velocity[s][j];
  p.mach = Divide(p.speed, Report_Speed_Of_Sound(st));
  if (layer) {
    p.cd = st.Drag_Coef[s][j];
    p.xtr_upper = Upper_Chord_Position(st, s, st.Up_Tran_Len[s][j]);
    p.xtr_lower = Lower_Chord_Position(st, s, st.Low_Tran_Len[s][j]);
    p.xsep_upper = Upper_Chord_Position(st, s, st.Up_Sep_Len[s][j]);
    p.xsep_lower = Lower_Chord_Position(st, s, st.Low_Sep_Len[s][j]);
  }
  return p;
}

std::string Polar_Csv_Row(const Airfoil_Store& st, int s, int j, std::string_view name, bool results, bool speeds) {
  const Polar_Point p = Polar_Point_Of(st, s, j, results);
  const auto cell = [](const std::optional<double>& value, const char* picture) {
    return (value ? Format(*value, picture) : std::string()) + ",";
  };
  std::string row = Csv_Field(name) + ",";
  row += Format(p.alpha, "0.00") + ",";
  row += cell(p.cl, "0.0000");
  row += cell(p.cd, "0.00000");
  row += cell(p.cm, "0.0000");
  row += Format(p.reynolds, "0") + ",";
  row += Format(p.mach, "0.0000") + ",";
  for (const auto* position : {&p.xtr_upper, &p.xtr_lower, &p.xsep_upper, &p.xsep_lower}) {
    row += cell(*position, "0.0000");
  }
  row += Polar_Status_Text(p.status);
  if (speeds) row += "," + Format(p.speed, "0.00");
  return row + "\n";
}

std::string Polar_Csv_Rows(const Airfoil_Store& st, std::span<const int> slots, bool speeds) {
  std::string rows;
  for (const int s : slots) {
    for (int j = 0; j <= st.Num_Alpha; ++j) rows += Polar_Csv_Row(st, s, j, st.Airfoil_Name[s], true, speeds);
  }
  return rows;
}

std::string Failed_Polar_Rows(const Airfoil_Store& st, int slot, std::string_view name, bool speeds) {
  std::string rows;
  for (int j = 0; j <= st.Num_Alpha; ++j) rows += Polar_Csv_Row(st, slot, j, name, false, speeds);
  return rows;
}

std::string Polar_Csv_Text_For(const Airfoil_Store& st, std::span<const int> slots) {
  return Polar_Csv_Header(false) + Polar_Csv_Rows(st, slots, false);
}

std::string Polar_Csv_Text(const Airfoil_Store& st) { return Polar_Csv_Text_For(st, Loaded_Slots(st)); }

std::string Polar_Csv_File_Name(const Airfoil_Store& st) { return Proposed_Results_Name(st, " Polar.csv"); }

}  // namespace corvane
