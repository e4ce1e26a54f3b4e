/*
 * Helpers shared by the NACA generator dialogs. Store_Outline writes a generated outline into the
 * current slot, and Preview_Section sets the view geometry, draws the outline, then the mean line.
 * Cancel_Generation undoes a generation from the snapshot taken on opening. Thickness_Digits,
 * Clamped and Typed_Bar_Value turn values into name text and bar positions.
 */
#include "dialogs/naca_section.h"

#include <algorithm>

#include "core/dialog_values.h"
#include "core/format.h"
#include "core/output_surface.h"
#include "core/runtime_error.h"
#include "core/typed_entry.h"
#include "display/airfoil_draw.h"
#include "display/main_view.h"
#include "generators/camber_draw.h"

namespace corvane {

void Store_Outline(Airfoil_Store& st, const std::string& name, std::span<const double> x,
                   std::span<const double> y, int count) {
  // Points are numbered from 1 and index 0 is unused, so both spans must be longer than count.
  if (count < 1 || count > Max_Points || static_cast<std::size_t>(count) >= x.size() ||
      static_cast<std::size_t>(count) >= y.size()) {
    Raise(err::Subscript);
  }
  const int slot = st.Airfoil;
  const double chord = st.Chord[slot];
  st.Airfoil_Name[slot] = name;
  st.Data_File[slot] = name + ".dat";
  for (int k = 1; k <= count; ++k) {
    // Chord fractions are shifted so that mid-chord sits at 0, then scaled by the chord. With a
    // chord of 2, x = 0 becomes -1 and x = 1 becomes 1.
    st.Foil_X[slot][k] = (x[static_cast<std::size_t>(k)] - 0.5) * chord;
    st.Foil_Y[slot][k] = y[static_cast<std::size_t>(k)] * chord;
  }
  st.Foil_Data_Count[slot] = static_cast<std::int16_t>(count);
}

void Store_Section(Airfoil_Store& st, const std::string& name, const Section_Coordinates& x,
                   const Section_Coordinates& y) {
  Store_Outline(st, name, x, y, Section_Point_Count);
}

void Set_Preview_Geometry(App& app) {
  Airfoil_Store& st = app.st;
  const Output_Surface& picture = app.picture;
  st.View_Scale = 0.95 * picture.Scale_Width();
  st.View_X0 = picture.Scale_Width() / 2;
  st.View_Y0 = 0.75 * picture.Scale_Height();
}

void Preview_Outline(App& app) {
  Set_Preview_Geometry(app);
  Airfoil_Draw(app, 0, app.picture);
}

void Preview_Section(App& app, std::span<const double> xc, std::span<const double> yc, int n) {
  Preview_Outline(app);
  CamberDraw(app, xc, yc, n);
}

void Cancel_Generation(App& app, const Slot_Snapshot& snapshot) {
  Airfoil_Store& st = app.st;
  st.Dialog_OK = false;
  Clear_Main_View(app);
  snapshot.Restore(st, st.Airfoil);
}

std::string Thickness_Digits(double thickness) {
  // Examples: 12 gives "12", 6 gives "06" and 12.5 gives "(12.5)". The 0.01 added lets a value
  // stored a hair below a whole number count as whole.
  if (std::abs(Int(thickness + 0.01) - thickness) > 0.0001) return "(" + Format(thickness, "0.0") + ")";
  return Format(thickness, "00");
}

int Clamped(const Scroll_Bar_State& bar, int value) { return std::clamp(value, bar.Min, bar.Max); }

std::optional<int> Typed_Bar_Value(App& app, std::string& label, const std::string& prompt, double low,
                                   double high, std::string_view pattern, const Scroll_Bar_State& bar,
                                   double factor) {
  const auto value = Typed_Entry(app, prompt, low, high, Plain_Text(low) + " and " + Plain_Text(high) + ".",
                                 Non_Numeric::Tell_Range);
  if (!value) return std::nullopt;
  // The label is rewritten with the pattern first, and the bar position is taken from that text,
  // so the two agree. Typing 12.34 with "0.0" shows "12.3" and gives position 123 at factor 10.
  label = Format(*value, pattern);
  return Bar_Position(bar, Shown_Value(label) * factor);
}

}  // namespace corvane
