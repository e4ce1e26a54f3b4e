// File > Create > "NACA 6 and 7 Series ...": the second "NACA Airfoil Generator" dialog. It
// lays a NACA 6-series thickness form (or one of the fixed 67-015 and 747A015 forms), read
// from the program's profile tables, around a mean line made of up to three superposed NACA
// a= mean lines, shows the thin-airfoil values of that mean line, previews the section with
// its mean line and leaves it in the current slot.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/app.h"
#include "core/checked_array.h"
#include "core/dialog.h"
#include "core/slot_snapshot.h"
#include "core/window_state.h"
#include "generators/naca_profiles.h"

namespace corvane {

// ---- The NACA a= mean lines and their thin-airfoil values (shared with the mean-line
// modification) ----

// An a value the formulas can take: 0 becomes 1e-12 and 1 becomes 0.999999999999, since
// they divide by a and by 1 - a.
double Guarded_A_Value(double a);

// Ordinate at x (0 < x < 1) of the NACA a= mean line of design lift coefficient cl, the load
// uniform from the leading edge to a and falling linearly to zero at the trailing edge. The
// a value must lie strictly between 0 and 1 (Guarded_A_Value). Inside the logarithm the
// distance |a - x| is taken as at least `log_floor`.
double A_Mean_Line(double x, double a, double cl, double log_floor);
inline constexpr double Generator_Log_Floor = 0.00001;

// Whether a design lift coefficient has to be written with its decimals in a name (it is
// not a whole number of tenths, or it is negative).
bool Is_Decimal_Lift(double cl);
// The lift coefficient as a name writes it: tenths as one figure (0.3 gives "3"), else
// "0.000" (0.25 gives "0.250").
std::string Lift_Value_Text(double cl);
// One a= mean line in a name: "(Cl=" + lift value + " a=" + a "0.00" + ")".
std::string A_Mean_Line_Designation(double cl, double a);

// The thin-airfoil ("Theodorsen") values of a mean line given at stations 1 .. te (chord
// fractions, index 0 unused; station 1 the leading edge, te the trailing edge): the ideal
// lift coefficient, the ideal pitching moment and the angle of zero lift in degrees. The
// integrals are summed with each interval's right-hand value up to station te - 1, with a
// fixed term for the last interval.
struct Thin_Airfoil_Values {
  double Ideal_Cl = 0;
  double Ideal_Cm = 0;
  double Zero_Lift_Angle = 0;  // degrees
};
Thin_Airfoil_Values Theodorsen_Values(std::span<const double> x, std::span<const double> yc, int te);

class Naca_6_7_Dialog : public Modal_Dialog {
 public:
  // The options of the frame "Airfoil Designation", in the order shown. Code is what
  // NACA_Type remembers; File lies below the program folder.
  struct Family {
    std::string_view Caption;
    std::int16_t Code;
    std::string_view File;
    Profile_Layout Layout;
    std::string_view Name_Prefix;
  };
  static constexpr int Family_Count = 9;
  static constexpr std::array<Family, Family_Count> Families{{
      {"63-", 630, "NACAProfiles/NACA63.npt", Profile_Layout::Multi_Thickness, "NACA 63-"},
      {"63A-", 631, "NACAProfiles/NACA63A.npt", Profile_Layout::Multi_Thickness, "NACA 63A-"},
      {"64-", 640, "NACAProfiles/NACA64.npt", Profile_Layout::Multi_Thickness, "NACA 64-"},
      {"64A-", 641, "NACAProfiles/NACA64A.npt", Profile_Layout::Multi_Thickness, "NACA 64A-"},
      {"65-", 650, "NACAProfiles/NACA65.npt", Profile_Layout::Multi_Thickness, "NACA 65-"},
      {"65A-", 651, "NACAProfiles/NACA65A.npt", Profile_Layout::Multi_Thickness, "NACA 65A-"},
      {"66-", 66, "NACAProfiles/NACA66.npt", Profile_Layout::Multi_Thickness, "NACA 66-"},
      {"67-015", 67, "NACAProfiles/NACA67015.npt", Profile_Layout::Single_Thickness, "NACA 67-"},
      {"747A015", 747, "NACAProfiles/NACA747.npt", Profile_Layout::Single_Thickness, "NACA 747A-"},
  }};
  // The superposed mean lines, numbered 1 .. Mean_Lines.
  static constexpr int Mean_Lines = 3;

  explicit Naca_6_7_Dialog(App& app);

  std::string Caption() const override { return "NACA Airfoil Generator"; }

  // Opening: takes the Cancel snapshot of the current slot, sets the controls from the
  // remembered settings (a code of the other generator in NACA_Type becomes "63-"), reads the
  // family's profile table, and generates and previews the section.
  void Form_Load() override;

  // ---- Controls ----
  const Scroll_Bar_State& Thickness_Bar() const { return thickness_bar_; }
  // Mean line j = 1 .. 3.
  const Scroll_Bar_State& Design_Lift_Bar(int j) const { return design_lift_bar_[j]; }
  const Scroll_Bar_State& MeanLine_Bar(int j) const { return mean_line_bar_[j]; }
  // The value labels: thickness "#0.0" per cent ("15" for the two fixed sections), design
  // lift coefficients "#0.000", a values "#0.00". The generation reads its numbers back from
  // these texts.
  const std::string& Thickness() const { return thickness_; }
  const std::string& Design_Lift(int j) const { return design_lift_[j]; }
  const std::string& MeanLine(int j) const { return mean_line_[j]; }
  // The frame "Theodorsen Mean Line Theory": ideal lift coefficient, ideal pitching moment
  // and angle of zero lift (degrees) of the combined mean line, "0.000"; empty while there is
  // no section.
  const std::string& Theoretical_Cl() const { return theoretical_cl_; }
  const std::string& Theoretical_Cm() const { return theoretical_cm_; }
  const std::string& Design_Zero_Lift() const { return design_zero_lift_; }
  const std::string& Name_Label() const { return name_label_; }
  // Index into Families of the selected option.
  int Family_Selected() const { return family_selected_; }

  // ---- Events ----
  // A family: remembers its code, reads its profile table and regenerates.
  void Family_Click(int index);
  void Thickness_Bar_Change(int value);
  void Design_Lift_Bar_Change(int j, int value);
  void MeanLine_Bar_Change(int j, int value);
  // Clicks on the value labels: a typed value; anything empty, not a number or outside the
  // range is ignored without a word.
  void Thickness_Click();
  void Design_Lift_Click(int j);
  void MeanLine_Click(int j);
  // Keeps the generated section; while a profile table could not be read there is none,
  // and OK does what Cancel does.
  void OK_Click();
  // Puts the slot back as it was when the dialog opened, also after a profile table could
  // not be read.
  void Cancel_Click();
  void mnuHelp_Click();

  // Reads the selected family's profile table. A missing file is reported; a missing,
  // unreadable, short or malformed file sets Error_Flag, which stops the generation until a
  // good file clears it.
  void Read_Profile_File();

  // Regenerates the section, its name and the thin-airfoil values from the labels and the
  // selected family into the current slot, remembers the settings and draws the preview.
  // With Error_Flag set it only blanks the slot's name. A failure writes the state dump.
  void Calculate();

 private:
  void Clear_Section_Labels();

  App& app_;
  Slot_Snapshot snapshot_;
  Profile_Table profile_{};
  Scroll_Bar_State thickness_bar_{60, 210, 60, 1, 10};
  Checked_Array<Scroll_Bar_State, Mean_Lines + 1> design_lift_bar_{};
  Checked_Array<Scroll_Bar_State, Mean_Lines + 1> mean_line_bar_{};
  std::string thickness_;
  Checked_Array<std::string, Mean_Lines + 1> design_lift_{};
  Checked_Array<std::string, Mean_Lines + 1> mean_line_{};
  std::string theoretical_cl_;
  std::string theoretical_cm_;
  std::string design_zero_lift_;
  std::string name_label_;
  int family_selected_ = 0;
};

}  // namespace corvane
