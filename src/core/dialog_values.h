// Small helpers of the dialogs: values read back from their labels, and bar
// positions for typed or stored values.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>

#include "core/format.h"
#include "core/runtime_error.h"
#include "core/window_state.h"

namespace corvane {

// The number a value label shows, read back from its text (error 13 when it is not one).
inline double Shown_Value(const std::string& label) {
  const auto value = Parse_Number(label);
  if (!value) Raise(err::Type_Mismatch);
  return *value;
}

// The bar position for a value: rounded to the nearest integer and kept inside the bar.
inline int Bar_Position(const Scroll_Bar_State& bar, double value) {
  return static_cast<int>(
      std::clamp(std::round(value), static_cast<double>(bar.Min), static_cast<double>(bar.Max)));
}

}  // namespace corvane
