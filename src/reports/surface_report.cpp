#include "reports/surface_report.h"

#include <functional>

#include "analysis/inviscid.h"
#include "analysis/spline.h"
#include "core/format.h"
#include "core/messages.h"
#include "core/runtime_error.h"
#include "reports/report_values.h"

namespace corvane {

namespace {

const std::string NL(CRLF);

double Degrees(const Airfoil_Store& st, double radians) { return Divide(radians, st.Deg_To_Rad); }

std::string Mach(const Airfoil_Store& st, double speed) {
  return Format(Divide(speed, Report_Speed_Of_Sound(st)), "0.000");
}

// Distance of a point from the leading edge, in feet.
double Chord_Distance(const Airfoil_Store& st, int s, int p) {
  return st.Chord[s] * (Divide(st.Foil_X[s][p], st.Chord[s]) + 0.5);
}

// Values of a slot at Display_AoA, the way the main view interpolates them.
class At_Display_AoA {
 public:
  At_Display_AoA(const Airfoil_Store& st, int s) : s_(s), at_(detail::Locate_Display_AoA(st, s)) {}

  double operator()(const Per_Slot<Per_Angle<double>>& table) const {
    return Between(table[s_][at_.lower], table[s_][at_.upper]);
  }
  double operator()(const Per_Slot<Per_Angle<Station_Array>>& table, int station) const {
    return Between(table[s_][at_.lower][station], table[s_][at_.upper][station]);
  }

 private:
  double Between(double a, double b) const { return at_.weight == 0 ? a : a + at_.weight * (b - a); }
  int s_;
  detail::Sweep_Position at_;
};

// The lift, pitch or drag coefficient of angle j in eight characters; blank where the boundary
// layer could not be computed.
std::string Coefficient_Cell(const Airfoil_Store& st, int s, int j, const Per_Slot<Per_Angle<double>>& table,
                             const char* picture) {
  return Right(8, st.Angle_State[s][j] == Angle_Status::Computed ? Format(table[s][j], picture) : std::string());
}

// One half of a table row, or one point of a file row: x, y, velocity and pressure
// coefficient, and the boundary-layer thickness in viscous mode.
std::string Point_Cells(const Airfoil_Store& st, int s, int p, double velocity, double cp, double thickness) {
  std::string cells = Format(Chord_Distance(st, s, p), "#0.00000") + " " + Y_Cell(st.Foil_Y[s][p]) + " " +
                      Velocity_Cell(velocity) + " " + Pressure_Cell(cp) + "  ";
  if (st.mnuViscous) cells += Format(thickness, "#0.00000000");
  return cells;
}

// ---- The table ------------------------------------------------------------------------

std::string Table_Headings(bool viscous) {
  if (viscous) {
    return Spaces(21) + "Upper Surface" + Spaces(36) + "Lower Surface" + NL + NL +
           Spaces(21) + "Surface" + Spaces(3) + "Press" + Spaces(4) + "Boundary" + Spaces(22) + "Surface" + Spaces(3) +
           "Press" + Spaces(4) + "Boundary" + NL +
           Spaces(5) + "X" + Spaces(8) + "Y" + Spaces(5) + "Velocity" + Spaces(3) + "Coeff" + Spaces(3) + "Thickness" +
           Spaces(6) + "X" + Spaces(8) + "Y" + Spaces(5) + "Velocity" + Spaces(3) + "Coeff" + Spaces(3) + "Thickness" +
           NL +
           Spaces(4) + "(ft)" + Spaces(5) + "(ft)" + Spaces(3) + "(ft/sec)" + Spaces(13) + "(ft)" + Spaces(8) + "(ft)" +
           Spaces(5) + "(ft)" + Spaces(3) + "(ft/sec)" + Spaces(13) + "(ft)" + NL;
  }
  return Spaces(11) + "Upper Surface" + Spaces(26) + "Lower Surface" + NL +
         Spaces(21) + "Surface" + Spaces(3) + "Press" + Spaces(24) + "Surface" + Spaces(3) + "Press" + NL +
         Spaces(5) + "X" + Spaces(8) + "Y" + Spaces(5) + "Velocity" + Spaces(3) + "Coeff" + Spaces(8) + "X" + Spaces(8) +
         "Y" + Spaces(5) + "Velocity" + Spaces(3) + "Coeff" + NL +
         Spaces(4) + "(ft)" + Spaces(5) + "(ft)" + Spaces(3) + "(ft/sec)" + Spaces(15) + "(ft)" + Spaces(5) + "(ft)" +
         Spaces(3) + "(ft/sec)" + NL;
}

// ---- The file -------------------------------------------------------------------------

// A text repeated for every angle of the sweep.
std::string Per_Angle_Text(const Airfoil_Store& st, const std::function<std::string(int)>& cell) {
  std::string text;
  for (int j = 0; j <= st.Num_Alpha; ++j) text += cell(j);
  return text;
}

void Viscous_File_Heading(const Airfoil_Store& st, int s, Line_Writer& file) {
  const auto& v = st.Free_Stream_Velocity[s];
  const auto& re = st.Reynolds[s];
  const bool per_angle_speeds = st.mnuConstantLift || st.mnuWing;
  if (!per_angle_speeds) {
    file.Line(Spaces(4) + "Free stream velocity: " + Right(8, Format(v[0], "#0.000")) + " ft/sec");
    file.Line(Spaces(9) + "Reynolds Number: " + Right(8, Format(re[0], "0.000e-00")));
    if (st.mnuKarmanTsien) file.Line(Spaces(13) + "Mach Number: " + Right(8, Mach(st, v[0])));
  }
  if (st.Roughness != 0) file.Line(NL + "Surface roughness factor: " + Right(8, Format(st.Roughness, "0.0")));
  const auto forced = [&](const std::string& surface, double x) {
    file.Line(NL + Spaces(4) + surface + " surface forced" + NL + " transition from laminar" + NL + Spaces(4) +
              "to turbulent flow at: " + Right(8, Format(x, "0.000")) + " x/c" + Spaces(4) +
              Format(x * st.Chord[s], "0.00") + " ft");
  };
  if (st.Lower_LaminarTurbulent_Transition < 1) forced("Lower", st.Lower_LaminarTurbulent_Transition);
  if (st.Upper_LaminarTurbulent_Transition < 1) forced("Upper", st.Upper_LaminarTurbulent_Transition);
  file.Line("");
  file.Line(Spaces(28) + Per_Angle_Text(st, [&](int j) {
              const double angle = st.mnuWing ? st.AoA[s][j] - st.Washout[s] : st.AoA[s][j];
              return Right(6, Format(Degrees(st, angle), "#0.00")) + " degrees" + Spaces(19);
            }));
  file.Line("");
  if (per_angle_speeds) {
    file.Line(Spaces(4) + "Free stream velocity: " + Per_Angle_Text(st, [&](int j) {
                return Right(8, Format(v[j], "#0.000")) + " ft/sec" + Spaces(18);
              }));
    file.Line(Spaces(9) + "Reynolds Number: " + Per_Angle_Text(st, [&](int j) {
                return Right(8, Format(re[j], "0.000e-00")) + Spaces(25);
              }));
    if (st.mnuKarmanTsien) {
      file.Line(Spaces(13) + "Mach Number: " +
                Per_Angle_Text(st, [&](int j) { return Right(8, Mach(st, v[j])) + Spaces(25); }));
    }
  }
  bool flagged = false;
  for (int j = 0; j <= st.Num_Alpha; ++j) flagged = flagged || st.No_Compressibility[s][j];
  if (st.mnuKarmanTsien && flagged) {
    file.Line("* Critical Mach exceeded" + Per_Angle_Text(st, [&](int j) {
                return (st.No_Compressibility[s][j] ? Spaces(7) + "*" : Spaces(8)) + Spaces(25);
              }));
  }
  file.Line(NL + Spaces(14) + "Lift Coeff: " + Per_Angle_Text(st, [&](int j) {
              return Coefficient_Cell(st, s, j, st.Lift_Coef, "#0.000") + Spaces(25);
            }));
  file.Line(Spaces(13) + "Pitch Coeff: " + Per_Angle_Text(st, [&](int j) {
              return Coefficient_Cell(st, s, j, st.Pitch_Coef, "#0.000") + Spaces(25);
            }));
  file.Line(Spaces(14) + "Drag Coeff: " + Per_Angle_Text(st, [&](int j) {
              return Coefficient_Cell(st, s, j, st.Drag_Coef, "#0.0000") + Spaces(25);
            }));
  file.Line("");
  file.Line(Spaces(19) + Per_Angle_Text(st, [](int) {
              return "Surface" + Spaces(3) + "Press" + Spaces(4) + "Boundary" + Spaces(6);
            }));
  file.Line(Spaces(3) + "X" + Spaces(8) + "Y" + Spaces(5) + Per_Angle_Text(st, [](int) {
              return "Velocity" + Spaces(3) + "Coeff" + Spaces(3) + "Thickness" + Spaces(5);
            }));
  file.Line(Spaces(2) + "(ft)" + Spaces(5) + "(ft)" + Per_Angle_Text(st, [](int) {
              return Spaces(3) + "(ft/sec)" + Spaces(13) + "(ft)" + Spaces(5);
            }));
}

void Inviscid_File_Heading(const Airfoil_Store& st, int s, Line_Writer& file) {
  file.Line(Spaces(20) + Per_Angle_Text(st, [&](int j) {
              return Right(6, Format(Degrees(st, st.AoA[s][j]), "#0.00")) + " degrees" + Spaces(7);
            }));
  file.Line("");
  file.Line(Spaces(6) + "Lift Coeff: " + Per_Angle_Text(st, [&](int j) {
              return Coefficient_Cell(st, s, j, st.Lift_Coef, "#0.000") + Spaces(13);
            }));
  file.Line(Spaces(5) + "Pitch Coeff: " + Per_Angle_Text(st, [&](int j) {
              return Coefficient_Cell(st, s, j, st.Pitch_Coef, "#0.000") + Spaces(13);
            }));
  file.Line("");
  file.Line(Spaces(19) + Per_Angle_Text(st, [](int) { return "Surface" + Spaces(3) + "Press" + Spaces(6); }));
  file.Line(Spaces(3) + "X" + Spaces(8) + "Y" + Spaces(5) +
            Per_Angle_Text(st, [](int) { return "Velocity" + Spaces(3) + "Coeff" + Spaces(5); }));
  file.Line(Spaces(2) + "(ft)" + Spaces(5) + "(ft)" +
            Per_Angle_Text(st, [](int) { return Spaces(3) + "(ft/sec)" + Spaces(10); }));
}

}  // namespace

std::string Surface_Table_Text(const Airfoil_Store& st, int s) {
  const At_Display_AoA at(st, s);
  const bool viscous = st.mnuViscous;
  const double speed = at(st.Free_Stream_Velocity);

  std::string text = NL + "  " + st.Airfoil_Name[s] + NL + "  Chord: " + Format(st.Chord[s], "#0.00") + " ft" + NL +
                     "  Free stream velocity: " + Format(speed, "#0.000") + " ft/sec" + NL;
  if (st.mnuWing) {
    text += "  " + Incidence_Lines(st, s, "  ") + NL + "  (Alpha represents the angle of attack of the fuselage)" + NL;
  }
  text += NL;
  if (viscous || st.mnuKarmanTsien) {
    text += "  ";
    if (viscous) text += "Reynolds Number: " + Format(at(st.Reynolds), "##,##0") + Spaces(3);
    if (st.mnuKarmanTsien) text += "Mach Number: " + Mach(st, speed);
    text += NL;
  }
  if (viscous) {
    const double lower = st.Lower_LaminarTurbulent_Transition;
    const double upper = st.Upper_LaminarTurbulent_Transition;
    const double chord = st.Chord[s];
    if (st.Roughness != 0) text += "  Surface roughness factor " + Format(st.Roughness, "0.0") + NL;
    if (lower < 1 || upper < 1) {
      text += "  ";
      if (lower < 1) {
        text += "Lower surface transition at " + Format(lower, "0.00") + " x/c (" + Format(lower * chord, "0.00") +
                " ft)  ";
      }
      if (upper < 1) {
        text += "Upper surface transition at " + Format(upper, "0.00") + " x/c (" + Format(upper * chord, "0.00") +
                " ft)";
      }
      text += NL;
    }
  }
  text += "  Angle of Attack: " + Format(Degrees(st, st.Display_AoA), "#0.00") + " Degrees" + NL;
  text += "  Lift Coefficient: " + Format(at(st.Lift_Coef), "#0.000");
  if (viscous) text += "   Drag Coefficient: " + Format(at(st.Drag_Coef), "#0.0000");
  text += "   Pitch Coefficient: " + Format(at(st.Pitch_Coef), "#0.000") + NL;
  text += "  Angle of Zero Lift: " + Zero_Lift_Angle_Text(st, s, "#0.000");
  if (st.mnuWing && s != 0 && !st.No_Zero_Lift_Angle[s]) {
    text += " (including " + Format(Degrees(st, st.Washout[s]), "#0.000") + " degrees washout)";
  }
  text += NL;
  text += "  Aerodynamic Center: x/c= " + Format(st.AC_X[s], "#0.0000") + "  y/c= " + Format(st.AC_Y[s], "#0.0000") +
          "   Pitch Coefficient: " + Zero_Lift_Moment_Text(st, s, "#0.000") + NL + NL;
  text += Table_Headings(viscous);

  const int n = st.Foil_Data_Count[s];
  const int leading_edge = Report_Leading_Edge_Point(st, s);
  const auto point = [&](int p) {
    const int k = 2 * p - 1;
    return Point_Cells(st, s, p, at(st.Surface_Velocity, k), at(st.Surface_Cp, k),
                       viscous ? at(st.BL_Thickness, k) : 0.0);
  };
  for (int r = 0; leading_edge + r <= n || leading_edge - r >= 1; ++r) {
    const int u = leading_edge + r;
    const int d = leading_edge - r;
    text += u <= n ? "  " + point(u) : Spaces(viscous ? 48 : 38);
    text += Spaces(3);
    if (d >= 1) text += point(d);
    text += NL;
  }
  return text + NL + NL + NL;
}

std::string Surface_File_Text(const Airfoil_Store& st) {
  Line_Writer file;
  for (const int s : Loaded_Slots(st)) {
    file.Line((st.mnuWing ? Section_Label(s) : std::string()) + st.Airfoil_Name[s] + NL);
    if (st.mnuViscous) {
      Viscous_File_Heading(st, s, file);
    } else {
      Inviscid_File_Heading(st, s, file);
    }
    for (int p = 1; p <= st.Foil_Data_Count[s]; ++p) {
      const int k = 2 * p - 1;
      std::string row = Format(Chord_Distance(st, s, p), "#0.00000") + " " + Y_Cell(st.Foil_Y[s][p]) + " ";
      for (int j = 0; j <= st.Num_Alpha; ++j) {
        row += Velocity_Cell(st.Surface_Velocity[s][j][k]) + " " + Pressure_Cell(st.Surface_Cp[s][j][k]);
        if (st.mnuViscous) row += "  " + Format(st.BL_Thickness[s][j][k], "#0.00000000");
        row += Spaces(4);
      }
      file.Line(row);
    }
    for (int k = 0; k < 3; ++k) file.Line("");
  }
  return std::move(file.Text());
}

std::string Surface_File_Name(const Airfoil_Store& st) { return Proposed_Results_Name(st, " Surface Results.txt"); }

}  // namespace corvane
