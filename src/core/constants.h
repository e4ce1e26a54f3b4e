// The circle constant and the degree, as every calculation uses them.
#pragma once

#include <numbers>

namespace corvane {

// pi; equal, bit for bit, to 4 atan(1).
inline constexpr double Pi = std::numbers::pi;
// Radians per degree; equal, bit for bit, to atan(1) / 45.
inline constexpr double Deg_To_Rad = std::numbers::pi / 180;

}  // namespace corvane
