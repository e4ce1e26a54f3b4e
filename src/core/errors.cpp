#include "core/errors.h"

#include <cmath>
#include <functional>
#include <string>

#include "core/constants.h"
#include "core/format.h"
#include "core/messages.h"
#include "core/services.h"
#include "core/whole_file.h"

namespace corvane {

void Show_Standard_Error(App& app, int number, std::string_view routine) {
  app.services.Message(msg::Standard_Error(number, routine));
}

namespace {

// A value in the shortest general form; a value that is not a number is named, so that
// the dump still shows everything else.
std::string Value(double v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v < 0 ? "-Infinity" : "Infinity";
  return Plain_Text(v);
}

std::string Fixed(double v, const char* pattern) { return std::isfinite(v) ? Format(v, pattern) : Value(v); }

std::string True_False(bool flag) { return flag ? "True" : "False"; }

void Write_Dump_Text(const Airfoil_Store& st, std::string_view location, int number, std::string& out) {
  auto line = [&out](std::string_view label, const std::string& value = {}) {
    out += label;
    out += value;
    out += '\n';
  };
  const double deg = st.Deg_To_Rad != 0 ? st.Deg_To_Rad : Deg_To_Rad;
  line("Error in subroutine ", std::string(location));
  line("Error numer: ", Plain_Text(number));
  line("");
  line("Num_Airfoil = ", Plain_Text(st.Num_Airfoil));
  line("Airfoil = ", Plain_Text(st.Airfoil));
  line("AoA(0) = ", Fixed(st.AoA[st.Airfoil][0] / deg, "#0.00"));
  line("AoA(Num_Alpha) = ", Fixed(st.AoA[st.Airfoil][st.Num_Alpha] / deg, "#0.00"));
  line("");
  for (int s = 0; s < st.Num_Airfoil; ++s) {
    line("Foil_Data_Count = ", Plain_Text(st.Foil_Data_Count[s]) + "  Data_File = " + st.Data_File[s]);
    line("");
    line(st.Airfoil_Name[s]);
    for (int j = 1; j <= st.Foil_Data_Count[s]; ++j) {
      line(Value(st.Foil_X[s][j] / st.Chord[s] + 0.5) + "  " + Value(st.Foil_Y[s][j] / st.Chord[s]));
    }
    line("");
    line("Lift_Coef  Drag_Coef  Reynolds  Up_Sep_Len  Low_Sep_Len  Up_Tran_Len  Low_Tran_Len");
    for (int i = 0; i <= st.Num_Alpha; ++i) {
      line(Fixed(st.Lift_Coef[s][i], "0.000") + "  " + Fixed(st.Drag_Coef[s][i], "0.000") + "  " +
           Fixed(st.Reynolds[s][i], "##,###,###") + "  " + Fixed(st.Up_Sep_Len[s][i], "0.000") + "  " +
           Fixed(st.Low_Sep_Len[s][i], "0.000") + "  " + Fixed(st.Up_Tran_Len[s][i], "0.000") + "  " +
           Fixed(st.Low_Tran_Len[s][i], "0.000"));
    }
    line("");
    line("Hinge_X =", Value(st.Hinge_X[s]));
    line("BreakPoint_X =", Value(st.BreakPoint_X[s]));
    line("Hinge_Y =", Value(st.Hinge_Y[s]));
    line("Flap_Angle =", Value(st.Flap_Angle[s]));
    line("Flap_Type =", Plain_Text(st.Flap_Type[s]));
    line("");
  }
  line("");
  line("mnuInviscid.Checked = ", True_False(st.mnuInviscid));
  line("mnuViscous.Checked = ", True_False(st.mnuViscous));
  line("mnuReynoldsNumber.Checked = ", True_False(st.mnuReynoldsNumber));
  line("mnuConstantLift.Checked = ", True_False(st.mnuConstantLift));
  line("mnuWing.Checked = ", True_False(st.mnuWing));
  line("mnuKarmanTsien.Checked = ", True_False(st.mnuKarmanTsien));
  line("");
  if (st.mnuAirfoil_1) {
    line("mnuAirfoil_1.Checked = True");
  } else if (st.mnuAirfoil_2) {
    line("mnuAirfoil_2.Checked = True");
  } else if (st.mnuAirfoil_3) {
    line("mnuAirfoil_3.Checked = True");
  }
  line("");
  for (int s = 0; s < Slot_Count; ++s) {
    line("Chord = ", Value(st.Chord[s]) + "  Washout = " + Value(st.Washout[s]));
  }
  // The Mach number of the first speed, as the dump has always shown it; the stored one is left alone.
  line("Mach = ", Value(st.Free_Stream_Velocity[0][0] / std::sqrt(1246450.5744480002)));
  line("");
  line("Lower_LaminarTurbulent_Transition =", Value(st.Lower_LaminarTurbulent_Transition));
  line("Upper_LaminarTurbulent_Transition =", Value(st.Upper_LaminarTurbulent_Transition));
  line("Roughness =", Value(st.Roughness));
  line("");
  line("Mar_Xc =", Value(st.Mar_Xc));
  line("Mar_Yc =", Value(st.Mar_Yc));
  line("Mar_Xt =", Value(st.Mar_Xt));
  line("Mar_Yt =", Value(st.Mar_Yt));
  line("Mar_Angle =", Value(st.Mar_Angle));
  line("Mar_D =", Value(st.Mar_D));
  line("");
  line("NACA_Thickness =", Value(st.NACA_Thickness));
  line("NACA_Type =", Plain_Text(st.NACA_Type));
  line("NACA_MaxMean =", Value(st.NACA_MaxMean));
  line("NACA_MaxMeanPosition =", Value(st.NACA_MaxMeanPosition));
  for (int i = 1; i <= 3; ++i) {
    line("NACA_Design_Cl =", Value(st.NACA_Design_Cl[i]));
    line("NACA_MeanLine =", Value(st.NACA_MeanLine[i]));
  }
  line("");
  line("GrossWeight =", Value(st.GrossWeight));
  line("MaxSpeed =", Value(st.MaxSpeed));
  line("WingSpan =", Value(st.WingSpan));
}

}  // namespace

void Write_State_Report(App& app, std::string_view file_name, std::string_view location,
                        const std::function<void(std::string&)>& gather) {
  const std::string& folder = app.st.Dump_Folder.empty() ? app.st.App_Folder : app.st.Dump_Folder;
  const std::string path = folder + std::string(file_name);
  bool complete = true;
  std::string text;
  try {
    gather(text);
  } catch (const std::exception&) {
    complete = false;  // a store index out of range: keep what was gathered
  }
  try {
    if (!Write_Whole_File(path, text)) complete = false;
  } catch (const std::exception&) {
    complete = false;
  }
  try {
    app.services.Message(msg::Dump_Written(location, path, complete));
  } catch (const std::exception&) {
    // The report itself never raises a further one.
  }
}

void SaveAllParametersOnError(App& app, std::string_view location, int number) {
  Write_State_Report(app, "Errors.txt", location,
                     [&](std::string& text) { Write_Dump_Text(app.st, location, number, text); });
}

}  // namespace corvane
