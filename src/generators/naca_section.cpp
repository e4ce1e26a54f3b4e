#include "generators/naca_section.h"

#include <algorithm>

#include "core/format.h"
#include "core/typed_entry.h"
#include "display/airfoil_draw.h"
#include "display/output_surface.h"
#include "generators/camber_draw.h"
#include "viscous/dialog_values.h"

namespace corvane {

void Store_Section(Airfoil_Store& st, const std::string& name, const Section_Coordinates& x,
                   const Section_Coordinates& y) {
  const int slot = st.Airfoil;
  const double chord = st.Chord[slot];
  st.Airfoil_Name[slot] = name;
  st.Data_File[slot] = name + ".dat";
  for (int k = 1; k <= Section_Point_Count; ++k) {
    st.Foil_X[slot][k] = (x[static_cast<std::size_t>(k)] - 0.5) * chord;
    st.Foil_Y[slot][k] = y[static_cast<std::size_t>(k)] * chord;
  }
  st.Foil_Data_Count[slot] = Section_Point_Count;
}

void Set_Preview_Geometry(App& app) {
  Airfoil_Store& st = app.st;
  const Output_Surface& picture = app.picture;
  st.View_Scale = 0.95 * picture.Scale_Width();
  st.View_X0 = picture.Scale_Width() / 2;
  st.View_Y0 = 0.75 * picture.Scale_Height();
}

void Preview_Section(App& app, std::span<const double> xc, std::span<const double> yc, int n) {
  Set_Preview_Geometry(app);
  Airfoil_Draw(app, 0, app.picture);
  CamberDraw(app, xc, yc, n);
}

std::string Thickness_Digits(double thickness) {
  if (std::abs(Int(thickness + 0.01) - thickness) > 0.0001) return "(" + Format(thickness, "0.0") + ")";
  return Format(thickness, "00");
}

int Clamped(const Scroll_Bar_State& bar, int value) { return std::clamp(value, bar.Min, bar.Max); }

std::optional<int> Typed_Bar_Value(App& app, std::string& label, const std::string& prompt, double low,
                                   double high, std::string_view pattern, const Scroll_Bar_State& bar,
                                   double factor) {
  const auto value = Typed_Entry(app, prompt, low, high, "");
  if (!value) return std::nullopt;
  label = Format(*value, pattern);
  return Bar_Position(bar, Shown_Value(label) * factor);
}

}  // namespace corvane
