#include "display/angle_bar.h"

#include <algorithm>
#include <cmath>

#include "core/format.h"
#include "display/main_view.h"

namespace corvane {

namespace {
// Angles closer than this, in degrees, are the same angle (the bar moves in hundredths).
constexpr double Same_Angle = 0.005;
}  // namespace

std::string Alpha_Bar_Text(const App& app) {
  const Airfoil_Store& st = app.st;
  if (!st.Current_Filled()) return {};
  return Format(st.Display_AoA / st.Deg_To_Rad, "#0.00") + "\xC2\xB0";
}

void Alpha_Bar_Step(App& app, int steps) {
  const Airfoil_Store& st = app.st;
  if (!st.Current_Filled() || steps == 0) return;
  const int slot = st.Airfoil;
  double angle = st.Display_AoA / st.Deg_To_Rad;
  for (int k = 0; k < std::abs(steps); ++k) {
    // The nearest calculated angle beyond the one reached, in the direction asked.
    double next = angle;
    for (int j = 0; j <= st.Num_Alpha; ++j) {
      const double a = st.AoA[slot][j] / st.Deg_To_Rad;
      const bool beyond = steps > 0 ? a > angle + Same_Angle : a < angle - Same_Angle;
      if (beyond && (next == angle || std::abs(a - angle) < std::abs(next - angle))) next = a;
    }
    angle = next;
  }
  // The bar counts hundredths of a degree downward.
  const Scroll_Bar_State& bar = app.win.Alpha_Adjust_Bar;
  const double shift = 100 * (st.Display_AoA / st.Deg_To_Rad - angle);
  const int position = std::clamp(bar.Value + static_cast<int>(std::lround(shift)), bar.Min, std::max(bar.Min, bar.Max));
  if (position != bar.Value) Alpha_Adjust_Bar_Change(app, position);
}

}  // namespace corvane
