// The inviscid and the viscous analysis of three full slots over the widest sweep.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "analysis/sweep.h"
#include "commands/analysis_adapter.h"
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
// Wall time, and the CPU time of every thread of the process: the angles run on every core.
BENCHMARK(Viscous_Three_Slots_Of_249_Points_At_31_Angles)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

// The same sections through the engine alone, on one thread and on every core.
void Viscous_Engine_Three_Sections_Of_249_Points_At_31_Angles(benchmark::State& state) {
  Test_App t;
  Fill_Three_Full_Slots(t);
  for (int s = 0; s < 3; ++s) t.Fill_Slot(s, "Section", 249);
  t.st().mnuInviscid = false;
  t.st().mnuViscous = true;
  const corvane::engine::Flight_Condition flight = corvane::Flight_Condition_Of(t.st());
  std::vector<corvane::engine::Contour> contours;
  std::vector<std::vector<corvane::engine::Angle_Input>> angles(3);
  for (int s = 0; s < 3; ++s) {
    contours.push_back(corvane::Slot_Contour(t.st(), s));
    for (int k = 0; k <= t.st().Num_Alpha; ++k) {
      angles[static_cast<std::size_t>(s)].push_back(
          {t.st().AoA[s][k], t.st().Free_Stream_Velocity[s][k], t.st().Reynolds[s][k]});
    }
  }
  const int threads = static_cast<int>(state.range(0));
  for (auto _ : state) {
    for (std::size_t s = 0; s < 3; ++s) {
      corvane::engine::Observer quiet;
      const auto analysis = corvane::engine::Analyse(contours[s], flight, angles[s], quiet, threads);
      benchmark::DoNotOptimize(analysis.Section.Angles.back().Drag);
    }
  }
}
BENCHMARK(Viscous_Engine_Three_Sections_Of_249_Points_At_31_Angles)
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

}  // namespace
