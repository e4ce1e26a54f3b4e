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

std::string Polar_Csv_Row(const Airfoil_Store& st, int s, int j, std::string_view name, bool results, bool speeds) {
  const double a = Report_Speed_Of_Sound(st);
  const auto position = [](double x) { return Format(x, "0.0000"); };
  // An angle whose boundary layer could not be computed has no coefficients; without a
  // boundary layer (inviscid) there is no drag, transition or separation.
  const Polar_Status status = results ? Polar_Status_Of(st, s, j) : Polar_Status::Failed;
  const bool coefficients = status != Polar_Status::Failed;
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
  row += Polar_Status_Text(status);
  if (speeds) row += "," + Format(st.Free_Stream_Velocity[s][j], "0.00");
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
