/*
 * Builds the angle-of-attack coefficients as fixed-width text with CR LF line ends: one slot's
 * table for the window and the whole results file. Table_Head produces everything above the table
 * rows, and Coefficients_Table_Marks counts its line feeds to find where the rows begin. The count
 * stays right only while Coefficients_Table_Text prints exactly that head followed by one line per
 * angle. Coefficient_Cells fills the result columns for both outputs, with Table_Widths or
 * File_Widths. The store flags mnuViscous, mnuConstantLift, mnuWing, mnuKarmanTsien and
 * mnuReynoldsNumber decide which headings, columns and note lines appear. The file goes through a
 * Line_Writer, using Wing_Sections_File in wing simulation and Airfoils_File otherwise.
 */
#include "reports/coefficient_report.h"

#include <algorithm>

#include "analysis/inviscid.h"
#include "core/format.h"
#include "core/messages.h"
#include "core/runtime_error.h"
#include "reports/report_values.h"
#include "viscous/atmosphere.h"

namespace corvane {

namespace {

const std::string NL(CRLF);

// Converts radians to degrees by dividing by the store's degree-to-radian factor.
double Degrees(const Airfoil_Store& st, double radians) { return Divide(radians, st.Deg_To_Rad); }

std::string Mph(double feet_per_second, const char* picture) {
  return Format(Miles_Per_Hour(feet_per_second), picture);
}

// The Mach number is the speed over the report's speed of sound, shown with three decimals.
std::string Mach(const Airfoil_Store& st, double speed) {
  return Format(Divide(speed, Report_Speed_Of_Sound(st)), "0.000");
}

bool Critical_Mach_Flagged(const Airfoil_Store& st, int s) {
  // The loop includes Num_Alpha, so all Num_Alpha + 1 angles are checked.
  for (int j = 0; j <= st.Num_Alpha; ++j) {
    if (st.No_Compressibility[s][j]) return true;
  }
  return false;
}

std::string Marker(const Airfoil_Store& st, int s, int j) { return st.No_Compressibility[s][j] ? " *" : ""; }

// Returns two lines without a trailing line end; each caller adds its own.
std::string Aerodynamic_Center(const Airfoil_Store& st, int s, const std::string& indent) {
  return indent + "Aerodynamic Center: x/c= " + Format(st.AC_X[s], "#0.0000") +
         "  y/c= " + Format(st.AC_Y[s], "#0.0000") + NL + indent +
         "Pitch Coefficient about the Aerodynamic Center: " + Zero_Lift_Moment_Text(st, s, "#0.000");
}

bool Surface_Conditions_Set(const Airfoil_Store& st) {
  // A transition position of 1 or more counts as unforced, as does a roughness of exactly 0.
  return st.Roughness != 0 || st.Lower_LaminarTurbulent_Transition < 1 || st.Upper_LaminarTurbulent_Transition < 1;
}

// The surface conditions as lines, each followed by CR LF; `forced` names the transition.
std::string Surface_Condition_Lines(const Airfoil_Store& st, const std::string& indent, const std::string& forced) {
  std::string text;
  // Each condition is written only when set. The table passes "to turbulent flow at " and the file
  // passes "from laminar to turbulent flow at ".
  if (st.Roughness != 0) text += indent + "Surface roughness factor " + Format(st.Roughness, "0.0") + NL;
  if (st.Lower_LaminarTurbulent_Transition < 1) {
    text += indent + "Lower surface forced transition " + forced +
            Format(st.Lower_LaminarTurbulent_Transition, "0.00") + " x/c" + NL;
  }
  if (st.Upper_LaminarTurbulent_Transition < 1) {
    text += indent + "Upper surface forced transition " + forced +
            Format(st.Upper_LaminarTurbulent_Transition, "0.00") + " x/c" + NL;
  }
  return text;
}

// Widths of the columns after the angle (and the flight-condition columns).
struct Column_Widths {
  std::size_t lift, pitch, drag, ratio, lower_transition, lower_separation, upper_transition, upper_separation;
};
// Table columns are narrower than file columns. A blank viscous row takes 60 spaces in the table
// (7+8+8+7+8+7+8+7) and 69 in the file.
constexpr Column_Widths Table_Widths{7, 8, 8, 7, 8, 7, 8, 7};
constexpr Column_Widths File_Widths{9, 9, 9, 7, 9, 8, 10, 8};

// Lift and pitch, and with the viscous columns drag, lift/drag and the four chord positions,
// then the critical-Mach marker. An angle whose boundary layer could not be computed has
// empty cells.
std::string Coefficient_Cells(const Airfoil_Store& st, int s, int j, bool viscous, const Column_Widths& w) {
  // An angle that was not computed and carries no critical-Mach marker gets no cells, so its row
  // ends after the angle and flight columns. With a marker, spaces fill every result column so the
  // " *" lines up with the markers of computed rows.
  if (st.Angle_State[s][j] != Angle_Status::Computed) {
    if (Marker(st, s, j).empty()) return "";
    std::size_t blank = w.lift + w.pitch;
    if (viscous) {
      blank += w.drag + w.ratio + w.lower_transition + w.lower_separation + w.upper_transition + w.upper_separation;
    }
    return Spaces(blank) + Marker(st, s, j);
  }
  std::string cells = Right(w.lift, Format(st.Lift_Coef[s][j], "#0.000")) +
                      Right(w.pitch, Format(st.Pitch_Coef[s][j], "#0.000"));
  // Without viscous results only lift and pitch are written, followed by the marker.
  if (!viscous) return cells + Marker(st, s, j);
  const auto position = [](double x) { return Format(x, "#0.0000"); };
  cells += Right(w.drag, Format(st.Drag_Coef[s][j], "#0.0000"));
  cells += Lift_Drag_Cell(st.Lift_Coef[s][j], st.Drag_Coef[s][j], w.ratio);
  // The stored transition and separation lengths are converted to chord positions, the lower
  // surface's through the lower conversion and the upper surface's through the upper.
  cells += Right(w.lower_transition, position(Lower_Chord_Position(st, s, st.Low_Tran_Len[s][j])));
  cells += Right(w.lower_separation, position(Lower_Chord_Position(st, s, st.Low_Sep_Len[s][j])));
  cells += Right(w.upper_transition, position(Upper_Chord_Position(st, s, st.Up_Tran_Len[s][j])));
  cells += Right(w.upper_separation, position(Upper_Chord_Position(st, s, st.Up_Sep_Len[s][j])));
  return cells + Marker(st, s, j);
}

// An angle of 5 degrees becomes "5.00", right-aligned in five characters.
std::string Angle(const Airfoil_Store& st, double radians) { return Right(5, Format(Degrees(st, radians), "#0.00")); }

// ---- The table ------------------------------------------------------------------------

std::string Table_Heading(const Airfoil_Store& st, int s) {
  const int n = st.Num_Alpha;
  const auto& v = st.Free_Stream_Velocity[s];
  // The wing heading takes the maximum speed from MaxSpeed and the minimum from the slot's last
  // sweep speed. The constant-lift heading takes both from the first and last sweep speeds.
  if (st.mnuWing) {
    return NL + "  Gross Weight: " + Plain_Text(st.GrossWeight) + " Pounds" + NL +
           "  Wing Span: " + Plain_Text(st.WingSpan) + " Feet" + NL +
           "  Max Speed: " + Mph(st.MaxSpeed, "#0.0") + " mph" + NL +
           "  Min Speed: " + Mph(v[n], "#0.0") + " mph" + NL +
           "  " + Section_Label(s) + st.Airfoil_Name[s] + " Chord: " + Format(st.Chord[s], "#0.00") + " ft" + NL + NL;
  }
  if (st.mnuConstantLift) {
    return NL + "  " + st.Airfoil_Name[s] + " Chord: " + Format(st.Chord[s], "#0.00") + " ft" + NL +
           "  Max Speed: " + Mph(v[0], "#0") + " mph" + NL +
           "  Min Speed: " + Mph(v[n], "#0") + " mph" + NL + NL;
  }
  return NL + "  " + st.Airfoil_Name[s] + NL + NL;
}

std::string Table_Column_Headings(const Airfoil_Store& st) {
  // Constant lift and wing simulation both add the Reynolds and air speed headings, matching the
  // two extra cells in each table row.
  const bool M = st.mnuConstantLift || st.mnuWing;
  std::string first = M ? Spaces(8) + "Reynolds" + Spaces(2) + "Air" + Spaces(2) + "Lift" + Spaces(4) + "Pitch"
                        : Spaces(9) + "Lift" + Spaces(4) + "Pitch";
  std::string second = M ? Spaces(2) + "Alpha" + Spaces(2) + "Number" + Spaces(2) + "Speed" + Spaces(1) + "Coef" +
                               Spaces(4) + "Coef"
                         : Spaces(2) + "Alpha" + Spaces(2) + "Coef" + Spaces(4) + "Coef";
  if (st.mnuViscous) {
    first += Spaces(3) + "Drag" + Spaces(4) + "L/D" + Spaces(3) + "Lower Surface" + Spaces(2) + "Upper Surface";
    second += Spaces(4) + "Coef" + Spaces(3) + "Ratio" + Spaces(3) + "Turb" + Spaces(4) + "Sep" + Spaces(4) + "Turb" +
              Spaces(4) + "Sep";
  }
  return first + NL + second + NL;
}

// ---- The file -------------------------------------------------------------------------

void File_Surface_Conditions(const Airfoil_Store& st, Line_Writer& file) {
  // When no condition is set, nothing is written, not even the blank line.
  if (!Surface_Conditions_Set(st)) return;
  file.Text() += Surface_Condition_Lines(st, "", "from laminar to turbulent flow at ");
  file.Line("");
}

void File_Column_Headings(const Airfoil_Store& st, bool wing_sections, Line_Writer& file) {
  // In wing sections air speed comes before Reynolds, as in Wing_Sections_File's rows. With
  // constant lift Reynolds comes first, as in Airfoils_File's rows.
  if (wing_sections) {
    file.Line(Spaces(10) + "Air" + Spaces(2) + "Reynolds" + Spaces(4) + "Lift" + Spaces(5) + "Pitch" + Spaces(4) +
              "Drag" + Spaces(4) + "L/D" + Spaces(4) + "Lower Surface" + Spaces(5) + "Upper Surface");
    file.Line("Alpha" + Spaces(4) + "Speed" + Spaces(2) + "Number" + Spaces(5) + "Coef" + Spaces(5) + "Coef" +
              Spaces(5) + "Coef" + Spaces(3) + "Ratio" + Spaces(4) + "Turb" + Spaces(4) + "Sep" + Spaces(7) + "Turb" +
              Spaces(4) + "Sep");
    return;
  }
  std::string first, second;
  if (st.mnuConstantLift) {
    first = Spaces(8) + "Reynolds" + Spaces(4) + "Air" + Spaces(4) + "Lift" + Spaces(5) + "Pitch";
    second = "Alpha" + Spaces(4) + "Number" + Spaces(4) + "Speed" + Spaces(3) + "Coef" + Spaces(5) + "Coef";
  } else {
    first = Spaces(9) + "Lift" + Spaces(5) + "Pitch";
    second = "Alpha" + Spaces(4) + "Coef" + Spaces(5) + "Coef";
  }
  if (st.mnuViscous) {
    first += Spaces(4) + "Drag" + Spaces(4) + "L/D" + Spaces(4) + "Lower Surface" + Spaces(5) + "Upper Surface";
    second += Spaces(5) + "Coef" + Spaces(3) + "Ratio" + Spaces(4) + "Turb" + Spaces(4) + "Sep" + Spaces(7) + "Turb" +
              Spaces(4) + "Sep";
  }
  file.Line(first);
  file.Line(second);
}

void Wing_Sections_File(const Airfoil_Store& st, Line_Writer& file) {
  const int n = st.Num_Alpha;
  file.Line("Gross Weight: " + Plain_Text(st.GrossWeight) + " Pounds" + NL + "Wing Span: " + Plain_Text(st.WingSpan) +
            " Feet" + NL + "Max Speed: " + Mph(st.MaxSpeed, "#0.0") + " mph" + NL +
            "Min Speed: " + Mph(st.Free_Stream_Velocity[0][n], "#0.0") + " mph");
  file.Line("(Alpha represents the angle of attack of the fuselage)" + NL);
  file.Line("");
  // Walks every slot index in order, writing only filled slots as sections.
  for (int s = 0; s < Slot_Count; ++s) {
    if (!st.Slot_Filled(s)) continue;
    file.Line(Section_Label(s) + st.Airfoil_Name[s]);
    file.Line("");
    file.Line(Format(st.Chord[s], "#0.00") + " ft Chord");
    file.Text() += Incidence_Lines(st, s, "") + NL;
    file.Line("");
    file.Line("Angle of Zero Lift: " + Zero_Lift_Angle_Text(st, s, "#0.000", " Degrees"));
    file.Line(Aerodynamic_Center(st, s, ""));
    file.Line("");
    File_Surface_Conditions(st, file);
    if (st.mnuKarmanTsien) {
      file.Line("Mach Number Range: " + Mach(st, st.Free_Stream_Velocity[s][0]) + " to " +
                Mach(st, st.Free_Stream_Velocity[s][n]) +
                (Critical_Mach_Flagged(st, s) ? NL + "* Critical Mach exceeded" + NL : std::string()));
    }
    File_Column_Headings(st, true, file);
    for (int j = 0; j <= n; ++j) {
      // Every section uses slot 0's angles and speeds, and only the Reynolds number and
      // coefficients are its own.
      file.Line(Angle(st, st.AoA[0][j]) + Right(8, Mph(st.Free_Stream_Velocity[0][j], "#0")) +
                Right(10, Format(st.Reynolds[s][j], "0.00e-00")) +
                Coefficient_Cells(st, s, j, st.mnuViscous, File_Widths));
    }
    // Three blank lines separate the sections.
    for (int k = 0; k < 3; ++k) file.Line("");
  }
}

void Airfoils_File(const Airfoil_Store& st, Line_Writer& file) {
  const int n = st.Num_Alpha;
  for (const int s : Loaded_Slots(st)) {
    const auto& v = st.Free_Stream_Velocity[s];
    if (st.mnuConstantLift) {
      file.Line(st.Airfoil_Name[s] + " Chord: " + Format(st.Chord[s], "#0.00") + " ft" + NL +
                "Max Speed: " + Mph(v[0], "#0") + " mph" + NL + "Min Speed: " + Mph(v[n], "#0") + " mph");
    } else {
      file.Line(st.Airfoil_Name[s]);
    }
    file.Line(NL + "Angle of Zero Lift: " + Zero_Lift_Angle_Text(st, s, "#0.000", " Degrees"));
    file.Line(Aerodynamic_Center(st, s, "") + NL);
    File_Surface_Conditions(st, file);
    // The single Reynolds number is the first angle's, written only for a viscous run with
    // Reynolds Number on.
    if (st.mnuReynoldsNumber && st.mnuViscous) {
      file.Line("Reynolds Number: " + Format(st.Reynolds[s][0], "##,##0") + NL);
    }
    if (st.mnuKarmanTsien) {
      file.Line("Mach Number: " + Mach(st, v[0]) +
                (Critical_Mach_Flagged(st, s) ? NL + "* Critical Mach exceeded" + NL : std::string()));
    }
    File_Column_Headings(st, false, file);
    // Rows run from 0 to Num_Alpha inclusive, giving Num_Alpha + 1 rows.
    for (int j = 0; j <= n; ++j) {
      std::string row = Angle(st, st.AoA[s][j]);
      if (st.mnuConstantLift) {
        row += Right(10, Format(st.Reynolds[s][j], "0.00e-00")) + Right(8, Mph(v[j], "#0"));
      }
      file.Line(row + Coefficient_Cells(st, s, j, st.mnuViscous, File_Widths));
    }
    file.Line("");
    file.Line("");
  }
}

}  // namespace

namespace {

// Everything of the table above its rows.
std::string Table_Head(const Airfoil_Store& st, int s) {
  const int n = st.Num_Alpha;
  const auto& v = st.Free_Stream_Velocity[s];
  std::string text = Table_Heading(st, s);
  text += "  Angle of Zero Lift: " + Zero_Lift_Angle_Text(st, s, "#0.000", " Degrees");
  if (st.mnuWing) {
    // Wing simulation adds the incidence lines and the note that alpha is the fuselage angle.
    text += NL + "  " + Incidence_Lines(st, s, "  ") + NL + "  (Alpha represents the angle of attack of the fuselage)" + NL;
  }
  text += NL + Aerodynamic_Center(st, s, "  ") + NL + NL;
  if (Surface_Conditions_Set(st)) text += Surface_Condition_Lines(st, "  ", "to turbulent flow at ") + NL;
  if (st.mnuReynoldsNumber && st.mnuViscous) {
    text += "  Reynolds Number: " + Format(st.Reynolds[s][0], "##,##0") + NL + NL;
  }
  if (st.mnuKarmanTsien) {
    // With Reynolds Number on, the first speed's Mach number is shown alone; otherwise the Mach
    // range from the first to the last speed is shown.
    if (st.mnuReynoldsNumber) {
      text += "  Mach Number: " + Mach(st, v[0]);
    } else {
      text += "  Mach Number Range: " + Mach(st, v[0]) + " to " + Mach(st, v[n]);
    }
    if (Critical_Mach_Flagged(st, s)) text += NL + "  * Critical Mach exceeded";
    text += NL + NL;
  }
  return text + Table_Column_Headings(st);
}

}  // namespace

std::string Coefficients_Table_Text(const Airfoil_Store& st, int s) {
  const int n = st.Num_Alpha;
  const auto& v = st.Free_Stream_Velocity[s];
  const bool M = st.mnuConstantLift || st.mnuWing;
  std::string text = Table_Head(st, s);
  for (int j = 0; j <= n; ++j) {
    // Each row is indented two spaces. In constant lift or wing simulation, Reynolds (width 8) and
    // air speed (width 6) follow the angle.
    text += "  " + Angle(st, st.AoA[s][j]);
    if (M) text += Right(8, Format(st.Reynolds[s][j], "0.00e-00")) + Right(6, Mph(v[j], "#0"));
    text += Coefficient_Cells(st, s, j, st.mnuViscous, Table_Widths) + NL;
  }
  return text;
}

std::vector<Marked_Row> Coefficients_Table_Marks(const Airfoil_Store& st, int s) {
  const std::string head = Table_Head(st, s);
  const int first_row = static_cast<int>(std::count(head.begin(), head.end(), '\n'));
  std::vector<Marked_Row> marks;
  for (int j = 0; j <= st.Num_Alpha; ++j) {
    const Polar_Status status = Polar_Status_Of(st, s, j);
    // Only angles whose status is not Ok are marked.
    if (status != Polar_Status::Ok) marks.push_back({first_row + j, status});
  }
  return marks;
}

std::string Coefficients_File_Text(const Airfoil_Store& st) {
  Line_Writer file;
  if (st.mnuWing) {
    Wing_Sections_File(st, file);
  } else {
    Airfoils_File(st, file);
  }
  // The writer is local, so its text can be moved out.
  return std::move(file.Text());
}

std::string Coefficients_File_Name(const Airfoil_Store& st) { return Proposed_Results_Name(st, " Results.txt"); }

}  // namespace corvane
