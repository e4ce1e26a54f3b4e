#include "display/header.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/compressibility.h"
#include "analysis/inviscid.h"
#include "analysis/spline.h"
#include "core/errors.h"
#include "core/format.h"
#include "reports/report_values.h"
#include "viscous/atmosphere.h"

namespace corvane {

namespace {

// Line 2: the Reynolds number, and the Mach number or the speed.
std::string Flow_Line(App& app) {
  Airfoil_Store& st = app.st;
  const int slot = st.Airfoil;
  std::string text;
  if (st.mnuViscous) text += "Reynolds Number: " + Format(Interpolate_1(app, st.Reynolds, slot), "##,##0");
  if (st.mnuWing || st.mnuConstantLift || st.mnuKarmanTsien) {
    const double v = Interpolate_1(app, st.Free_Stream_Velocity, slot);
    if (st.mnuKarmanTsien) {
      st.Mach = engine::Mach_Number(v, st.Altitude);
      text += "   Mach Number: " + Format(st.Mach, "0.000");
    } else {
      text += "   Velocity: " + Format(Miles_Per_Hour(v), "##0.0") + " mph";
    }
  }
  return text;
}

std::vector<std::string> Header_Lines(App& app) {
  Airfoil_Store& st = app.st;
  const int slot = st.Airfoil;
  static const std::array<const char*, 3> section_prefix{"Root: ", "MAC: ", "Tip: "};
  static const std::array<const char*, 3> section_name{"   Root", "   MAC", "   Tip"};
  std::vector<std::string> lines;

  lines.push_back((st.mnuWing ? section_prefix.at(static_cast<std::size_t>(slot)) : "") + st.Airfoil_Name[slot]);
  if (st.mnuViscous || st.mnuKarmanTsien) lines.push_back(Flow_Line(app));
  if (st.mnuViscous && st.Roughness != 0) {
    lines.push_back("Surface roughness factor " + Format(st.Roughness, "0.0"));
  }
  const bool lower_forced = st.Lower_LaminarTurbulent_Transition < 1;
  const bool upper_forced = st.Upper_LaminarTurbulent_Transition < 1;
  if (st.mnuViscous && (lower_forced || upper_forced)) {
    std::string text;
    if (lower_forced) {
      text += "Lower surface transition at " + Format(st.Lower_LaminarTurbulent_Transition, "0.00") + " x/c  ";
    }
    if (upper_forced) {
      text += "Upper surface transition at " + Format(st.Upper_LaminarTurbulent_Transition, "0.00") + " x/c";
    }
    lines.push_back(text);
  }
  const std::string angle = Format(st.Display_AoA / st.Deg_To_Rad, "#0.00");
  if (st.mnuWing) {
    lines.push_back("Fuselage Angle of Attack: " + angle + " Degrees" +
                    section_name.at(static_cast<std::size_t>(slot)) + " Angle of Attack: " +
                    Format((st.Display_AoA - st.Washout[slot]) / st.Deg_To_Rad, "#0.00") + " Degrees");
  } else {
    lines.push_back("Angle of Attack: " + angle + " Degrees");
  }
  std::string coefficients = "Lift Coefficient: " + Format(Interpolate_1(app, st.Lift_Coef, slot), "#0.000");
  if (st.mnuViscous) {
    coefficients += "   Drag Coefficient: " + Format(Interpolate_1(app, st.Drag_Coef, slot), "#0.0000");
  }
  coefficients += "   Pitch Coefficient: " + Format(Interpolate_1(app, st.Pitch_Coef, slot), "#0.000");
  lines.push_back(coefficients);
  lines.push_back("Angle of Zero Lift: " + Zero_Lift_Angle_Text(st, slot, "#0.000"));
  lines.push_back("Aerodynamic Center: x/c= " + Format(st.AC_X[slot], "#0.0000") + "  y/c= " +
                  Format(st.AC_Y[slot], "#0.0000") + "   Pitch Coefficient: " +
                  Zero_Lift_Moment_Text(st, slot, "#0.000"));
  return lines;
}

}  // namespace

void Display_Header(App& app, Output_Surface& output) {
  Guarded(app, "Display_Header", [&] {
    if (output.Is_Main_Picture()) output.Clear();
    if (app.st.Segment_Select_Mode) return;
    const auto lines = Header_Lines(app);
    const double width = output.Scale_Width();
    bool first = true;
    for (const auto& line : lines) {
      if (first) output.Set_Current_Y(1.5 * output.Text_Height(line));
      first = false;
      output.Set_Current_X((width - output.Text_Width(line)) / 2);
      output.Print(line);
    }
  });
}

RGB RGBColorCode(double value, double upper, double threshold, double lower) {
  // The share of the way from the bound back to zero, as a green level; a zero bound (no
  // values on that side) gives the full colour.
  auto green = [value](double bound) {
    if (std::fabs(bound) == 0) return 0;
    const double level = std::floor(255 * (std::fabs(bound) - std::fabs(value)) / std::fabs(bound));
    return level >= 0 ? static_cast<int>(level) : 0;  // also 0 for a value that is not a number
  };
  RGB color{0, 255, 0};
  if (value > threshold) {
    color.Red = 255;
    color.Green = green(upper);
  }
  if (value < threshold) {
    color.Blue = 255;
    color.Green = green(lower);
  }
  return color;
}

}  // namespace corvane
