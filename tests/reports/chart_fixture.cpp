/*
 * Helpers for the chart tests: a sweep of evenly spaced angles, slots filled and analysed through
 * the app's own calculation, and filters that pick recorded lines or texts by exact colour or
 * text, keeping drawing order.
 */
#include "chart_fixture.h"

#include <algorithm>

#include "commands/driver.h"
#include "core/slots.h"

namespace corvane::testing {

// Num_Alpha holds the last angle index, so -4, 12, 9 gives indices 0..8 two degrees apart, stored
// in radians; each angle copies its slot's first Reynolds number and speed.
void Set_Sweep(Airfoil_Store& st, double first, double last, int count) {
  st.Num_Alpha = static_cast<std::int16_t>(count - 1);
  for (int s = 0; s < Slot_Count; ++s) {
    for (int i = 0; i < count; ++i) {
      st.AoA[s][i] = (first + (last - first) * i / (count - 1)) * st.Deg_To_Rad;
      st.Reynolds[s][i] = st.Reynolds[s][0];
      st.Free_Stream_Velocity[s][i] = st.Free_Stream_Velocity[s][0];
    }
  }
}

void Analyse_Slots(Test_App& t, int slots, bool viscous) {
  // Only three names, so slots must not exceed three.
  static const char* const Names[] = {"First", "Second", "Third"};
  Airfoil_Store& st = t.st();
  st.mnuViscous = viscous;
  st.mnuInviscid = !viscous;
  for (int s = 0; s < slots; ++s) {
    st.Chord[s] = st.Chord[0];
    t.Fill_Slot(s, Names[s], 41 + 10 * s);
    Show_Slot_Name(t.app, s);
  }
  st.Num_Airfoil = static_cast<std::int16_t>(slots);
  st.Airfoil = 0;
  // Calc_All is set just for this Calculate call and cleared after it.
  st.Calc_All = true;
  Calculate(t.app);
  st.Calc_All = false;
}

std::vector<Drawn> Lines_In(const Recording_Surface& surface, RGB color) {
  std::vector<Drawn> lines;
  for (const auto& d : surface.Of_Kind(Drawn::Kind::Line)) {
    if (d.color == color) lines.push_back(d);
  }
  return lines;
}

std::vector<Drawn> Texts_In(const Recording_Surface& surface, RGB color) {
  std::vector<Drawn> texts;
  for (const auto& d : surface.Of_Kind(Drawn::Kind::Text)) {
    if (d.color == color) texts.push_back(d);
  }
  return texts;
}

bool Has_Text(const Recording_Surface& surface, const std::string& text) {
  const auto texts = surface.Texts();
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

}  // namespace corvane::testing
