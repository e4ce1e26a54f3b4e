// One bar movement in the inverse design window: the closure after a design-angle change, then,
// with continuous display on, the contour.
#include <benchmark/benchmark.h>

#include <cmath>

#include "inverse_design/design_parameters.h"
#include "inverse_design/inverse_solver.h"
#include "test_app.h"

namespace {

using corvane::testing::Test_App;

void Inverse_Design_Bar_Move_With_Continuous_Display(benchmark::State& state) {
  Test_App t;
  corvane::Inverse_Solver solver(t.app);
  const corvane::Closure_Settings settings{false, true, true};
  corvane::Inverse_Design_Parameters closed = corvane::Default_Nonsymmetric_Parameters();
  if (solver.Satisfy_Closure(closed, settings) != corvane::Solver_Status::Done) {
    state.SkipWithError("the cambered sample does not close");
    return;
  }
  const double degree = std::atan(1.0) / 45;
  for (auto _ : state) {
    corvane::Inverse_Design_Parameters p = closed;
    p.Slope[3] += 0.5 * degree;
    const corvane::Solver_Status closure = solver.Satisfy_Closure(p, settings);
    const corvane::Contour_Status contour = solver.Generate_Airfoil(p.Alpha_Zero);
    if (closure != corvane::Solver_Status::Done || contour != corvane::Contour_Status::Stored) {
      state.SkipWithError("the changed design failed");
      break;
    }
    benchmark::DoNotOptimize(solver.Design_Y[46]);
  }
}
BENCHMARK(Inverse_Design_Bar_Move_With_Continuous_Display)->Unit(benchmark::kMillisecond);

}  // namespace
