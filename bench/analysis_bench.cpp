// The inviscid and the viscous analysis of three full slots over the widest sweep.
#include <benchmark/benchmark.h>

#include <cmath>

#include "commands/driver.h"
#include "test_app.h"

namespace {

using corvane::testing::Test_App;

void Fill_Three_Full_Slots(Test_App& t) {
  auto& st = t.st();
  st.Num_Alpha = 30;
  for (int s = 0; s < 3; ++s) {
    t.Fill_Slot(s, "Section", 249);  // an odd count keeps the nose point; the sweep fills 250
    // Add a 250th point just inside the upper trailing edge.
    st.Foil_X[s][250] = st.Foil_X[s][249];
    st.Foil_Y[s][250] = st.Foil_Y[s][249];
    st.Foil_X[s][249] = 0.5 * (st.Foil_X[s][248] + st.Foil_X[s][250]);
    st.Foil_Y[s][249] = 0.5 * (st.Foil_Y[s][248] + st.Foil_Y[s][250]) + 0.001 * s;
    st.Foil_Data_Count[s] = 250;
    for (int i = 0; i <= 30; ++i) {
      st.AoA[s][i] = (-8 + i) * st.Deg_To_Rad;
      st.Reynolds[s][i] = 3e6;
      st.Free_Stream_Velocity[s][i] = 118.33;
    }
  }
  st.Num_Airfoil = 3;
}

void Calculate_Three_Slots_Of_250_Points_At_31_Angles(benchmark::State& state) {
  Test_App t;
  Fill_Three_Full_Slots(t);
  for (auto _ : state) {
    t.st().Calc_All = true;
    corvane::Calculate(t.app);
    benchmark::DoNotOptimize(t.st().Lift_Coef[2][30]);
  }
  if (!t.services.messages.empty()) state.SkipWithError(t.services.messages.front().text.c_str());
}
BENCHMARK(Calculate_Three_Slots_Of_250_Points_At_31_Angles)->Unit(benchmark::kMillisecond);

// Three smooth 249-point sections over the same sweep, with the boundary layer marched on both
// surfaces at every angle.
void Viscous_Three_Slots_Of_249_Points_At_31_Angles(benchmark::State& state) {
  Test_App t;
  Fill_Three_Full_Slots(t);
  for (int s = 0; s < 3; ++s) t.Fill_Slot(s, "Section", 249);
  t.st().mnuInviscid = false;
  t.st().mnuViscous = true;
  for (auto _ : state) {
    t.st().Calc_All = true;
    corvane::Calculate(t.app);
    benchmark::DoNotOptimize(t.st().Drag_Coef[2][30]);
  }
  if (!t.services.messages.empty()) state.SkipWithError(t.services.messages.front().text.c_str());
}
BENCHMARK(Viscous_Three_Slots_Of_249_Points_At_31_Angles)->Unit(benchmark::kMillisecond);

}  // namespace
