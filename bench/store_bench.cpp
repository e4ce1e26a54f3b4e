// What a console run of two inviscid angles pays before its first angle: the store made and
// reset. The second case adds the run itself (one 51-point section, two angles), so that the
// storage the run does need, made when first written, is counted as well.
#include <benchmark/benchmark.h>

#include "commands/driver.h"
#include "core/app.h"
#include "core/lifecycle.h"
#include "core/store.h"
#include "recording_surface.h"
#include "scripted_services.h"
#include "test_app.h"

namespace {

void Store_Creation_And_Reset(benchmark::State& state) {
  corvane::Main_Window_State window;
  corvane::testing::Scripted_Services services;
  corvane::testing::Recording_Surface picture;
  for (auto _ : state) {
    auto store = corvane::Make_Store();
    corvane::App app{*store, window, services, picture};
    corvane::Reset(app);
    benchmark::DoNotOptimize(store->Num_Alpha);
  }
}
BENCHMARK(Store_Creation_And_Reset)->Unit(benchmark::kMicrosecond);

void Store_Creation_Reset_And_Two_Inviscid_Angles(benchmark::State& state) {
  corvane::Main_Window_State window;
  corvane::testing::Scripted_Services services;
  corvane::testing::Recording_Surface picture;
  for (auto _ : state) {
    auto store = corvane::Make_Store();
    corvane::App app{*store, window, services, picture};
    corvane::Reset(app);
    corvane::testing::Fill_Sample_Slot(*store, 0, "Section");
    store->Num_Alpha = 1;
    store->AoA[0][0] = 0;
    store->AoA[0][1] = 4 * store->Deg_To_Rad;
    corvane::Calculate(app);
    benchmark::DoNotOptimize(store->Lift_Coef[0][1]);
  }
  if (!services.messages.empty()) state.SkipWithError(services.messages.front().text.c_str());
}
BENCHMARK(Store_Creation_Reset_And_Two_Inviscid_Angles)->Unit(benchmark::kMicrosecond);

}  // namespace
