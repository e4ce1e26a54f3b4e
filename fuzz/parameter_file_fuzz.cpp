// Feeds any bytes to the inverse design's parameter-file reader and checks what it promises:
// it returns or raises a numbered run-time error; a design it accepts has finite values and
// boundaries in order on the grid, and is written and read back unchanged.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/runtime_error.h"
#include "inverse_design/design_parameters.h"

namespace {

void Require(bool condition) {
  if (!condition) __builtin_trap();
}

bool Finite(const corvane::Inverse_Design_Parameters& p) {
  for (double v : {p.End_V, p.End_Slope_Top, p.Top_Pressure_Recovery, p.Top_Pressure_Recovery_Slope,
                   p.End_Slope_Bottom, p.Bottom_Pressure_Recovery, p.Bottom_Pressure_Recovery_Slope, p.Alpha_Zero}) {
    if (!std::isfinite(v)) return false;
  }
  for (int k = 1; k <= corvane::Segment_Count; ++k) {
    if (!std::isfinite(p.Slope[k])) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    const auto read = corvane::Read_Parameter_File_Text(text);
    Require(Finite(read.Values));
    Require(corvane::Boundaries_In_Order(read.Values));
    const std::string written = corvane::Parameter_File_Text(read.Name, read.Values);
    const auto again = corvane::Read_Parameter_File_Text(written);
    Require(again.Name == read.Name);
    Require(corvane::Parameter_File_Text(again.Name, again.Values) == written);
  } catch (const corvane::Runtime_Error& e) {
    Require(e.number == corvane::err::Type_Mismatch || e.number == corvane::err::Input_Past_End ||
            e.number == corvane::err::Subscript || e.number == corvane::err::Overflow);
  }
  return 0;
}
