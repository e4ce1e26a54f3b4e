// What a short console run costs before it analyses anything: the store it starts with, and
// a whole inviscid run of one airfoil at two angles, its coefficients written to a string.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <variant>

#include "cli/cli_options.h"
#include "cli/cli_runner.h"
#include "core/store.h"
#include "test_app.h"

namespace {

void Store_Creation(benchmark::State& state) {
  for (auto _ : state) {
    auto store = corvane::Make_Store();
    benchmark::DoNotOptimize(store.get());
  }
}
BENCHMARK(Store_Creation)->Unit(benchmark::kMicrosecond);

// corvane-cli naca2412 --alpha 0:4:2 --coefficients -
void Inviscid_Console_Run_At_Two_Angles(benchmark::State& state) {
  const auto parsed = corvane::cli::Parse_Arguments({"naca2412", "--alpha", "0:4:2", "--coefficients", "-"});
  const auto& options = std::get<corvane::cli::Cli_Options>(parsed);
  corvane::testing::Temp_Folder folder;  // the run's program folder
  for (auto _ : state) {
    std::ostringstream out, err;
    const int status = corvane::cli::Run(options, folder.str() + "/", out, err);
    if (status != 0) state.SkipWithError(err.str().c_str());
    benchmark::DoNotOptimize(out.str().size());
  }
}
BENCHMARK(Inviscid_Console_Run_At_Two_Angles)->Unit(benchmark::kMillisecond);

}  // namespace
